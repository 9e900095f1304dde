/*
 * Sets up the core hooks first, then routes core alerts to ShowAlert and pop-up adds and removals
 * to the shared Overlays model.
 */
#include "ui/UiHooks.h"

#include "core/AlertRequest.h"
#include "core/CoreHooks.h"
#include "platform/PopupLayer.h"
#include "ui/Overlays.h"
#include "ui/ShowAlert.h"

void installUiHooks()
{
    installCoreHooks();
    Alerts::setPresenter(&ShowAlert);
    PopupLayer::install({
        [](QObject* popup) { Overlays::shared()->addPopup(popup); },
        [](QObject* popup) { Overlays::shared()->removePopup(popup); },
    });
}
