#pragma once

#include <QList>
#include <QSslCertificate>
#include <QSslError>
#include <QString>

namespace cloud::helpers::SslHelper {

// Makes OpenSSL the active TLS back end and logs the outcome. Called once at start-up.
void activateTlsBackend();
// The entry point's name for it.
inline void activateOpenSslBackend() { activateTlsBackend(); }

// The only case in which TLS errors of a cloud reply are ignored: under the native "schannel"
// back end, a chain of at least three certificates whose only errors are "untrusted" on its
// root, with an intermediate whose public key is one of the trusted authorities.
bool isToleratedChain(const QString& activeBackend, const QList<QSslError>& errors,
                      const QList<QSslCertificate>& peerChain, const QList<QSslCertificate>& caCertificates);

// "subject: ...; issuer: ...; SHA-256: ..." or "no certificate".
QString describeCertificate(const QSslCertificate& certificate);

} // namespace cloud::helpers::SslHelper
