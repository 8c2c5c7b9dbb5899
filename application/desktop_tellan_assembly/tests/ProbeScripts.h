#pragma once

#include <QString>

#include <functional>
#include <vector>

class QQuickWindow;

// Scripts of the workspace probe that live in files of their own. Each registers itself under a
// command-line option; the probe opens the first stored project and then calls `start`.
struct ProbeScript {
    const char* option;
    const char* description;
    std::function<void()> start;
};
std::vector<ProbeScript>& probeScripts();

struct ProbeScriptRegistration {
    explicit ProbeScriptRegistration(ProbeScript script) { probeScripts().push_back(std::move(script)); }
};

// The probe's shared pieces: the visible main window, a line of the record file, and the end of
// the run (the QML warnings recorded, then the exit code).
QQuickWindow* probeWindow();
void appendProbeRecord(const QString& line);
void finishProbe(int code);

// With TILLORA_PROBE_HOLD_OPERATION_LAYERS set, the operation layers the run makes are held back
// after they are made until the operation-cancel walk lets them go; called before the program starts.
void holdOperationLayersWhenAsked();
