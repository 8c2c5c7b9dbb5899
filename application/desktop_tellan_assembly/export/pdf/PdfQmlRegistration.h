#pragma once

namespace application::exports {

// Declares the project report's export controller to QML as `ExportPdfController` in the
// workspace module "com.kwarel.Tellan". The module's own plugin is built below this library and
// cannot name the controller, so the program adds it to the module at start, before the engine
// loads any page. Safe to call more than once.
void registerPdfQmlTypes();

} // namespace application::exports
