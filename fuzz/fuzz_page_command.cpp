// The page-command decision of the service's web pages on any navigation: the input is split
// into the navigation's URL, the page that shows it, the URL the screen opened and the article
// address (separated by newlines), with a navigation kind and a frame flag from its first byte.
#include "FuzzSupport.h"

#include <cstdlib>

#include "ui/WebPageBridge.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = (FuzzSupport::start(), true);
    Q_UNUSED(started);
    if (size == 0)
        return 0;
    const uint8_t flags = data[0];
    const QList<QByteArray> parts = FuzzSupport::bytes(data + 1, size - 1).split('\n');
    auto part = [&parts](int i) { return i < parts.size() ? QString::fromUtf8(parts.at(i)) : QString(); };

    WebPageBridge::Navigation navigation;
    navigation.url = QUrl(part(0));
    navigation.type = BaseWebController::NavigationType(flags % 7);
    navigation.mainFrame = (flags & 0x80) != 0;
    navigation.pageUrl = QUrl(part(1));
    WebPageBridge::PageRules rules;
    rules.openedUrl = QUrl(part(2));
    rules.articleUrl = (flags & 0x40) ? part(3) : QString();
    const WebPageBridge::Decision decision = WebPageBridge::decide(navigation, rules);
    WebPageBridge::commandOf(part(0));
    // A command runs only from the main frame of a page of the opened URL's origin, never
    // through a redirect.
    using WebPageBridge::Command;
    const bool runs = decision.command != Command::Load && decision.command != Command::Ignore
                      && decision.command != Command::OpenLinkPage;
    if (runs && (!navigation.mainFrame || navigation.type == BaseWebController::RedirectNavigation
                 || !BaseWebController::isSameOrigin(rules.openedUrl, navigation.pageUrl)))
        std::abort();
    return 0;
}
