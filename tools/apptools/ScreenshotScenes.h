#pragma once

#include <QList>
#include <QString>

#include <functional>

class QQuickWindow;

// The screenshot mode of the app's tools build (`yarrowlet-tools --screenshots DIR`): after the launch has installed
// the tab shell, each named scene is set up, drawn, saved as DIR/NN-name.png and taken down.
// A screen adds its scene with one call, e.g. in its feature's scene list:
//   ScreenshotScenes::add("login", [] { ... show it ... }, [] { ... take it down ... });
namespace ScreenshotScenes {
struct Scene
{
    QString name;
    std::function<void()> setUp;
    std::function<void()> tearDown;
    int settleMs = 700; // how long the scene runs before it is drawn
    // For scenes that wait for the service: drawn once this is true (or after readyWaitMs), and
    // settleMs later.
    std::function<bool()> ready;
};

// Long enough for the views' animations (pushes, fades) to come to rest.
inline constexpr int defaultSettleMs = 700;
// Web pages also need their page fetched and drawn.
inline constexpr int webPageSettleMs = 3000;
// How long a scene may wait for `ready`.
inline constexpr int readyWaitMs = 8000;

void add(const QString& name, std::function<void()> setUp, std::function<void()> tearDown = {},
         int settleMs = defaultSettleMs, std::function<bool()> ready = {});
QList<Scene> all();
// The app's scenes: the boot screen, the tab shell, an alert, a toast, the welcome guide, then
// the sign-in screens, the captcha card, the share panels and the desktop share chooser.
void addShellScenes();
// The home feed's scenes (ScreenshotScenesHome.cpp).
void addHomeScenes();
// The service's pages: the task tab's mission page, an article page and its share panel.
void addWebPageScenes();
// The member tab, its two sign-in cards and the red packet's states (MemberScenes.cpp).
void addMemberScenes();
// The member centre's pages (MemberPageScenes.cpp): income details, the withdrawal page, its
// records and a record's pop-up, the recruiting page, pupils, wake-up messages, ranking, school.
void addMemberPageScenes();
// The profile form, its sheets, editors and pickers, and the settings page (ProfileScenes.cpp).
void addProfileScenes();
// The push cards and the views no screen of the app opens (PushScenes.cpp).
void addPushScenes();

// The image-earning scenes: the poster grid, a poster page and its action sheet.
void addImageScenes();

// Runs every scene on the window, then calls done with the number of files that failed.
void run(QQuickWindow* window, const QString& directory, std::function<void(int failures)> done);
} // namespace ScreenshotScenes
