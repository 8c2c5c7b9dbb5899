#include "cloud/helpers/SslHelper.h"

#include "utils/Log.h"

#include <QCryptographicHash>
#include <QSslKey>
#include <QSslSocket>
#include <QStringList>

namespace cloud::helpers::SslHelper {

void activateTlsBackend()
{
    if (!QSslSocket::setActiveBackend(QStringLiteral("openssl")))
        CORV_LOG(1) << "SslHelper: " << "unable to activate the OpenSSL TLS backend.";
    CORV_LOG(3) << "SslHelper: " << "active TLS backend: " << QSslSocket::activeBackend().toStdString()
                << "; available TLS backends: " << QSslSocket::availableBackends().join(QStringLiteral(", ")).toStdString();
}

bool isToleratedChain(const QString& activeBackend, const QList<QSslError>& errors,
                      const QList<QSslCertificate>& peerChain, const QList<QSslCertificate>& caCertificates)
{
    if (activeBackend != QLatin1String("schannel") || errors.isEmpty() || peerChain.size() < 3)
        return false;
    for (const QSslError& error : errors)
        if (error.error() != QSslError::CertificateUntrusted || error.certificate() != peerChain.last())
            return false;
    for (qsizetype i = 1; i + 1 < peerChain.size(); ++i) {
        const QSslKey key = peerChain[i].publicKey();
        if (key.isNull())
            continue;
        const QByteArray der = key.toDer();
        for (const QSslCertificate& ca : caCertificates) {
            const QSslKey caKey = ca.publicKey();
            if (!caKey.isNull() && caKey.toDer() == der)
                return true;
        }
    }
    return false;
}

QString describeCertificate(const QSslCertificate& certificate)
{
    if (certificate.isNull())
        return QStringLiteral("no certificate");
    return QStringLiteral("subject: %1; issuer: %2; SHA-256: %3")
        .arg(certificate.subjectDisplayName(), certificate.issuerDisplayName(),
             QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex().toUpper()));
}


} // namespace cloud::helpers::SslHelper
