/*
 * Registers factories under fixed names so the screen registry can build the share panels on
 * demand. The factories cover the five fixed layouts by number, a platform-list panel with four
 * sample entries, the picture share menu and a WeChat desktop chooser. Each factory creates a new
 * object every time it is called.
 */
#include "share/ShareScreens.h"

#include "share/PictureShareMenuView.h"
#include "share/ShareSheet.h"
#include "platform/ShareSdkDesktop.h"
#include "ui/ScreenRegistry.h"

void registerShareScreens()
{
    // The names run content/shareSheet0 to content/shareSheet4, one for each fixed layout that
    // initWithType knows.
    for (int type = 0; type <= 4; ++type)
        ScreenRegistry::add(QStringLiteral("content/shareSheet%1").arg(type),
                            [type] { return ShareSheet::initWithType(type); });
    ScreenRegistry::add(QStringLiteral("content/shareSheetPlatforms"), [] {
        QList<ShareConfig> platforms;
        // Entries keep this order, so the panel shows codes 3, 4, 1 and 0 from left to right, and
        // each one is marked shown.
        for (int code : {3, 4, 1, 0}) {
            ShareConfig config;
            config.platform = code;
            config.title = QStringLiteral("平台%1").arg(code);
            config.show = 1;
            platforms.append(config);
        }
        return ShareSheet::initWithPlatforms(platforms);
    });
    ScreenRegistry::add(QStringLiteral("content/pictureShareMenu"),
                        [] { return new PictureShareMenuView; });
    ScreenRegistry::add(QStringLiteral("content/desktopChooser"), [] {
        return new DesktopChooser(QStringLiteral("分享到微信"), QStringLiteral("标题"),
                                  {QStringLiteral("成功"), QStringLiteral("取消")}, {});
    });
}
