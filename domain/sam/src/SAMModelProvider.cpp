#include "kwsam/SAMModelProvider.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cloud/entities/CloudChannel.h"
#include "cloud/entities/CloudRequest.h"
#include "common/helpers/SettingsBase.h"
#include "core/ApplicationPaths.h"
#include "core/FileService.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "utils/Log.h"
#include "zovuvov/AWSFileDownloader.h"

namespace kwsam {

namespace {

constexpr const char* kLog = "SAMModelProvider: ";
const QStringList kModelFiles{QStringLiteral("sam_encoder_vit_b.eonnx"), QStringLiteral("sam_decoder_vit_b.eonnx")};

struct Credentials {
  std::string region, accessKeyId, secretAccessKey, sessionToken, bucket;
};

bool downloadFile(WorkflowTask& task, const Credentials& credentials, const QString& fileName) {
  // The reply names a file in the models folder and nothing else.
  if (!fileService::isSingleSafeComponent(fileName)) {
    CORV_LOG(corv::log::Error) << kLog << "refusing the file name " << fileName.toStdString();
    return false;
  }
  const QString localPath = modelsFolder() + fileName;
  if (QFileInfo::exists(localPath)) {
    CORV_LOG(corv::log::Notice) << kLog << fileName.toStdString() << " already exists.";
    return true;
  }
  CORV_LOG(corv::log::Notice) << kLog << "starting download the file " << fileName.toStdString();
  AWSFileDownloader downloader(credentials.region, credentials.accessKeyId, credentials.secretAccessKey,
                                        credentials.sessionToken, 5);
  return downloader.download(credentials.bucket, fileName.toStdString(), localPath.toStdString(),
                             task.progressCallback());
}

// The reply text with the credential values masked, as it may be logged. The reply comes from
// outside, so it is scanned by hand: each quoted key "AccessKeyId", "SecretAccessKey" or
// "SessionToken" followed by a colon and a string has that string's content replaced by ***; a
// string that never closes is masked to the end of the text.
QString maskedReply(const QByteArray& body) {
  const QString text = QString::fromUtf8(body);
  static const QString keys[] = {QStringLiteral("\"AccessKeyId\""), QStringLiteral("\"SecretAccessKey\""),
                                 QStringLiteral("\"SessionToken\"")};
  const auto isSpace = [](QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
  };
  const qsizetype n = text.size();
  QString out;
  out.reserve(n);
  qsizetype copied = 0;  // text before this index is already in out
  qsizetype at = 0;
  while (at < n) {
    const QString* key = nullptr;
    for (const QString& candidate : keys)
      if (QStringView(text).sliced(at).startsWith(candidate)) key = &candidate;
    if (!key) {
      ++at;
      continue;
    }
    qsizetype i = at + key->size();
    while (i < n && isSpace(text[i])) ++i;
    if (i >= n || text[i] != u':') {
      at += key->size();
      continue;
    }
    ++i;
    while (i < n && isSpace(text[i])) ++i;
    if (i >= n || text[i] != u'"') {
      at = i;
      continue;
    }
    const qsizetype valueStart = i + 1;
    qsizetype valueEnd = valueStart;
    while (valueEnd < n && text[valueEnd] != u'"') valueEnd += text[valueEnd] == u'\\' ? 2 : 1;
    valueEnd = std::min(valueEnd, n);
    out += QStringView(text).sliced(copied, valueStart - copied);
    out += QStringLiteral("***");
    copied = valueEnd;
    at = valueEnd;
  }
  out += QStringView(text).sliced(copied);
  return out;
}

}  // namespace

QString modelsFolder() { return ApplicationPaths::projectsDataPath() + QStringLiteral("sam/"); }

SAMModelProvider::SAMModelProvider(cloud::interfaces::AuthenticationProviderInterface* authenticationProvider)
    : channel(std::make_shared<cloud::entities::CloudChannel>(authenticationProvider, true, true)),
      workflowsManager(new WorkflowsManager) {}

SAMModelProvider::~SAMModelProvider() {
  // A credentials request still out would keep its task, and so the workflow's end, waiting for
  // ever once the task's context has gone with the cancellation: end that task first.
  WorkflowTask* pending = nullptr;
  {
    std::lock_guard<std::mutex> lock(pendingMutex);
    std::swap(pending, pendingRequestTask);
  }
  if (pending) pending->finish(false);
  delete workflowsManager;
  channel.reset();
}

bool SAMModelProvider::modelExists() const {
  const QString folder = modelsFolder();
  for (const QString& name : kModelFiles)
    if (!QFileInfo(folder + name).isFile()) return false;
  return true;
}

void SAMModelProvider::startDownloading() {
  if (workflowsManager->hasRunningWorkflow()) return;
  WorkflowSettings settings;
  settings.progressMessage = QStringLiteral("Downloading model");
  settings.cancelNotificationCode = 0;
  settings.cancelable = true;
  settings.cancelButtonText = QString();
  settings.busyState = 2;
  settings.progressMode = 0;
  settings.weight = 1.0f;
  auto workflow = workflowsManager->createWorkflow(settings, this, [this](const WorkflowReport& report) {
    application::Result result = report.result();
    CORV_LOG(corv::log::Info) << kLog << "download finished " << static_cast<int>(result);
    // A reply that listed other files (or none) leaves the model missing: SUCCESS then would be
    // a failure reported as success, and the tool would start on model files that are not there.
    if (result == application::Result::SUCCESS && !modelExists()) result = application::Result::INCOMPLETE;
    emit downloadFinished(result);
  });
  auto folder = workflow->addTask(WorkflowTaskSettings{0.0f, true, true}, [](WorkflowTask&) {
    const QString path = modelsFolder();
    return QDir(path).exists() || QDir().mkpath(path);
  });
  std::weak_ptr<Workflow> weak = workflow;
  folder->then(WorkflowTaskSettings{0.1f, true, true}, [this, weak](WorkflowTask& task) {
    const QString url = common::helpers::SettingsBase()
                            .value(QString::fromLatin1(kModelsServiceGroup), QString::fromLatin1(kModelsServiceKey),
                                   QString())
                            .toString();
    {
      std::lock_guard<std::mutex> lock(pendingMutex);
      pendingRequestTask = &task;
    }
    auto request = std::make_shared<cloud::entities::CloudRequest>(
        [this, weak, &task](const cloud::entities::CloudRequest&, cloud::GenericStatus status, QByteArray body) {
          {
            std::lock_guard<std::mutex> lock(pendingMutex);
            if (pendingRequestTask != &task) return;  // ended by the provider's destruction
            pendingRequestTask = nullptr;
          }
          if (auto workflow = weak.lock())
            onCredentialsReply(task, workflow, status, body);
          else
            task.finish(false);
        },
        // Ends with the task when the workflow is cancelled or the provider goes.
        task.contextObject());
    request->method = cloud::entities::CloudRequest::Method::GET;
    request->url = QUrl(url);
    channel->sendRequest(request);
  });
  workflow->start();
}

void SAMModelProvider::onCredentialsReply(WorkflowTask& task, const std::shared_ptr<Workflow>& workflow,
                                          cloud::GenericStatus status, const QByteArray& body) {
  if (status != cloud::GenericStatus::SUCCESS) {
    CORV_LOG(corv::log::Error) << kLog << "failed to download the model: " << static_cast<int>(status);
    task.finish(false);
    return;
  }
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(body, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    // The body is logged with its keys masked: a reply that is almost JSON still carries the
    // temporary credentials, which must not reach the log file.
    CORV_LOG(corv::log::Error) << kLog << "failed to parse the json response: " << maskedReply(body).toStdString();
    task.finish(false);
    return;
  }
  const QJsonObject reply = document.object();
  const Credentials credentials{reply.value("Region").toString().toStdString(),
                                reply.value("AccessKeyId").toString().toStdString(),
                                reply.value("SecretAccessKey").toString().toStdString(),
                                reply.value("SessionToken").toString().toStdString(),
                                reply.value("BucketName").toString().toStdString()};
  const QJsonArray files = reply.value("Files").toArray();
  const float weight = static_cast<float>(0.9 / static_cast<double>(static_cast<float>(files.size())));
  for (const QJsonValue& file : files) {
    if (!file.isString()) continue;
    const QString name = file.toString();
    workflow->addTask(WorkflowTaskSettings{weight, true, true},
                      [credentials, name](WorkflowTask& download) { return downloadFile(download, credentials, name); });
  }
  task.finish(true);
}

}  // namespace kwsam
