#include "cloud/helpers/SslHelper.h"

#include "utils/Log.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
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

QList<QSslCertificate> loadCertificates(const QString& folder)
{
    QList<QSslCertificate> certificates;
    const QDir dir(folder);
    if (!dir.exists()) {
        CORV_LOG(1) << "Unable to load certificates, directory not found.";
        return certificates;
    }
    const QStringList entries = dir.entryList(QDir::Files, QDir::Unsorted);
    if (entries.isEmpty()) {
        CORV_LOG(1) << "Unable to load certificates, directory empty.";
        return certificates;
    }
    for (const QString& name : entries) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            CORV_LOG(1) << "Unable to open certificate file " << name.toStdString();
            continue;
        }
        const QByteArray content = file.readAll();
        if (content.isEmpty()) {
            CORV_LOG(1) << "Unable to read certificate file " << name.toStdString();
            continue;
        }
        const QList<QSslCertificate> parsed = QSslCertificate::fromData(content, QSsl::Pem);
        if (parsed.isEmpty() || parsed.first().isNull()) {
            CORV_LOG(1) << "Unable to parse certificate file " << name.toStdString();
            continue;
        }
        CORV_LOG(5) << "Loaded certificate " << name.toStdString();
        certificates.append(parsed.first());
    }
    CORV_LOG(3) << "Loaded " << certificates.size() << " of " << entries.size() << " bundled CA certificates.";
    return certificates;
}

QList<QSslCertificate> bundledCaCertificates() { return loadCertificates(QStringLiteral(":/certs")); }

} // namespace cloud::helpers::SslHelper
