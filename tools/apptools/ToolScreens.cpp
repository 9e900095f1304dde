/*
 * Adds the tools' placeholder page and every sample from detachedViewSamples(false) to the screen
 * registry under their names; each entry makes a new view each time it is called.
 */
#include "apptools/ToolScreens.h"

#include "apptools/DetachedViewSamples.h"
#include "apptools/PlaceholderViewController.h"
#include "ui/DetachedViewHost.h"
#include "ui/ScreenRegistry.h"

void registerToolScreens()
{
    ScreenRegistry::add(QStringLiteral("app/placeholder"),
                        [] { return new PlaceholderViewController(QStringLiteral("任务")); });
    for (const DetachedViewSample& sample : detachedViewSamples(false))
        ScreenRegistry::add(sample.name, [make = sample.make] { return make(); });
}
