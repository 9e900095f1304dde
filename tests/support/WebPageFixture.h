#pragma once

// The service pages' road for one test: the share fixture (service double, SDK fakes, a member),
// plus a recording system share sheet, album, pasteboard and URL opener, a PNG the double serves,
// and a stack to push pages on.

#include "PlatformFakes.h"
#include "ShareFixture.h"

#include "share/ShareSheet.h"
#include "platform/ImagePicker.h"
#include "platform/Pasteboard.h"
#include "platform/PhotoAlbum.h"
#include "platform/SystemShareSheet.h"
#include "platform/UrlOpener.h"
#include "ui/BaseNavigationController.h"
#include "ui/BaseWebController.h"

#include <QImage>

struct WebPageFixture : ShareFixture
{
    std::shared_ptr<FakeSystemShareSheet> sheet = std::make_shared<FakeSystemShareSheet>();
    std::shared_ptr<RecordingPhotoAlbum> album = std::make_shared<RecordingPhotoAlbum>();
    std::shared_ptr<MemoryPasteboard> pasteboard = std::make_shared<MemoryPasteboard>();
    std::shared_ptr<RecordingImagePicker> picker = std::make_shared<RecordingImagePicker>();
    std::unique_ptr<BaseNavigationController> stack;

    bool startPages()
    {
        if (!start())
            return false;
        SystemShareSheet::install(sheet);
        PhotoAlbum::setShared(album);
        Pasteboard::install(pasteboard);
        ImagePicker::setShared(picker);
        UserManger::manger()->setAutoLogin(true);
        service->setAnswer(QStringLiteral("img/p.png"), ScriptedAnswer::raw(pngData(6, 4), "image/png"));
        return true;
    }

    ~WebPageFixture() { stack.reset(); }

    // An address on the double ("h5/task.html" → http://127.0.0.1:PORT/h5/task.html).
    QString at(const QString& path) const { return service->url().resolved(QUrl(path)).toString(); }

    // Puts a page on a shown stack above a plain root, as a tab or a feed would.
    template <typename Page>
    Page* show(Page* page)
    {
        stack = std::make_unique<BaseNavigationController>(new BaseWebController(at("h5/root.html")));
        stack->stackWillAppear(false);
        stack->stackDidAppear(false);
        stack->pushViewController(page, false);
        return page;
    }

    // The page's view reports the opened page, then a link on it to `path` (relative to the
    // double): what the web view's question would be. True when it would load. The page's
    // document answers whether it started the navigation (`byPage`) as the web view's would.
    static bool click(BaseWebController* page, const QString& url,
                      BaseWebController::NavigationType type = BaseWebController::LinkClickedNavigation,
                      bool byPage = true)
    {
        if (page->pageUrl().isEmpty())
            page->pageStateChanged(QUrl(page->url()), false);
        const QMetaObject::Connection answer = QObject::connect(
            page, &BaseWebController::markScriptRequested, page,
            [page, byPage](int requestId, const QString&) { page->scriptFinished(requestId, byPage); });
        const bool loads = page->acceptNavigation(QUrl(url), type, true);
        QObject::disconnect(answer);
        return loads;
    }

    // The share panel shown over the window, if any.
    static ShareSheet* shownSheet()
    {
        for (QObject* popup : Overlays::shared()->popups()) {
            if (auto* sheet = qobject_cast<ShareSheet*>(popup))
                return sheet;
        }
        return nullptr;
    }

    // The titles of the panel's slots ("" for an empty slot).
    static QStringList slotTitles(ShareSheet* sheet)
    {
        QStringList titles;
        for (const ShareItemView& item : sheet->items())
            titles.append(item.title);
        return titles;
    }

    static BaseViewController* top(BaseNavigationController* nav)
    {
        return nav ? nav->topViewController() : nullptr;
    }
};
