/*
 * Creates the document a report is then filled into, with its page format, header picture, contact
 * text and footer. The product icon is the default header; when useCustomizedContactDetails is
 * set, the user's contact text is added and the user's logo replaces the icon. All of this has to
 * be set before the first section is added, because PdfReportDocument::addSection copies these
 * values into each section as it arrives.
 */
#include "export/pdf/AbstractPdfReportGenerator.h"

#include "export/MapRenderer.h"
#include "export/controllers/UserStaticDataController.h"
#include "export/pdf/PdfFormatting.h"

#include "cloud/entities/UserInfo.h"
#include "common/Product.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QUrl>

// Allocates a new renderer on each call and keeps no pointer to it, so releasing it is up to the
// caller.
MapRenderer* AbstractPdfReportGenerator::createMapRenderer() const
{
    return new MapRenderer(mapService, nullptr);
}

// Joins the non-empty parts, each with its separator in front, so a skipped part leaves no stray
// tab or line break. N, A, E and P give "N\tA\nE\tP"; without the e-mail the phone opens the
// second line itself, as in "N\tA\nP".
QString AbstractPdfReportGenerator::contactBlock(const QString& name, const QString& address, const QString& email,
                                                 const QString& phone)
{
    QString text;
    const auto append = [&text](const QString& value, const QString& separator) {
        if (value.isEmpty()) {
            return;
        }
        if (!text.isEmpty()) {
            text += separator;
        }
        text += value;
    };
    append(name, QString());
    append(address, QStringLiteral("\t"));
    append(email, QStringLiteral("\n"));
    append(phone, email.isEmpty() ? QStringLiteral("\n") : QStringLiteral("\t"));
    return text;
}

QString AbstractPdfReportGenerator::creatorText()
{
    const QString name = Product::instance() ? Product::instance()->uiApplicationName() : QString();
    return name + QStringLiteral(" (") + QCoreApplication::applicationVersion() + QStringLiteral(")");
}

std::unique_ptr<PdfReportDocument> AbstractPdfReportGenerator::createDocument(const QPageSize& pageSize,
                                                                              const QString& filePath) const
{
    const auto settings = corv::reporting::ReportPageSettings::forPageSize(pageSize);
    auto document = std::make_unique<PdfReportDocument>(settings, filePath, creatorText());
    const Product* product = Product::instance();
    if (product && !product->productIconWithTextPath().isEmpty()) {
        document->setHeaderImage(QImage(product->productIconWithTextPath()));
    }
    if (useCustomizedContactDetails) {
        UserStaticDataController controller;
        if (controller.setUserId(cloud::entities::UserInfo::fromSettings().uuid())) {
            const UserContactDetails* details = controller.userContactDetails();
            document->setContactText(contactBlock(details->name(), details->address(), details->emailAddress(),
                                                  details->phoneNumber()));
            const QString logo = controller.logoFilePath();
            if (!logo.isEmpty()) {
                // The logo path is read as a URL. One that names no local file, or a picture that
                // cannot be loaded, gives a null image, and the product icon set above stays.
                const QImage image(QUrl(logo).toLocalFile());
                if (!image.isNull()) {
                    document->setHeaderImage(image);
                }
            }
        } else {
            CORV_LOG(corv::log::Warning)
                << "PDF report generation: could not initialize custom pdf report for an invalid user id, report "
                   "will be generated without the user customized data.";
        }
    }
    const common::Version version = Product::applicationVersion();
    const QString versionText = QStringLiteral("%1.%2.%3").arg(version.major).arg(version.minor).arg(version.patch);
    // The arg() call with four strings fills all places in one pass, so a report title that itself
    // contains "%1" is printed as it is.
    document->setFooterText(QCoreApplication::translate("AbstractPdfReportGenerator", "Generated in %1 %2 on %3, %4")
                                .arg(product ? product->uiApplicationName() : QString(), versionText,
                                     pdf::currentDateTimeText(), reportTitle));
    return document;
}
