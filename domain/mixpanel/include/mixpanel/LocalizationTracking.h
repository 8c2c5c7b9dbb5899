#pragma once

// Sends the localization page's event through the pending events when the user applies the page.
void installLocalizationTracking();
