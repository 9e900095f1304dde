#pragma once

// Drawing a test row with a given renderer at a given device pixel ratio. Both belong to the
// process (the scale factor and the platform are read once, when the application starts), so a
// row drawn otherwise than this process draws runs in a child process: the same test program,
// given only that test function and row. The renderers:
// - Software: the offscreen platform's, which every other test draws with. Its rasterizer
//   rounds a thin rectangle's edges to whole pixels, so it draws a line thinner than a device
//   pixel all the same.
// - OpenGL: a window on a private X server (Xvfb, which scripts/setup installs), as the app
//   draws on the desktop. A rectangle covers the pixels whose centres it holds, so a line
//   thinner than a device pixel is not drawn at some positions.

#include <QMetaType>
#include <QtGlobal>

class QQuickWindow;

enum class Renderer { Software, OpenGL };
Q_DECLARE_METATYPE(Renderer)

// Whether this process draws with `renderer` at `ratio`.
bool rendersAs(Renderer renderer, qreal ratio);
// Runs the current test function's current row in a child process that draws with `renderer`
// at `ratio`, and fails the test with the child's output unless the row passed there.
void runRowRenderedAs(Renderer renderer, qreal ratio);
// Whether `window`'s scene graph draws with `renderer`.
bool drawsWith(QQuickWindow* window, Renderer renderer);
// The columns "renderer" (Renderer) and "ratio" (qreal), and a row for each renderer at the
// ratios 1 and 2.
void addRendererRows();

// For the start of a test function whose rows name a renderer and a ratio: unless this process
// draws so, the row runs in a child process that does, and the function returns.
#define RENDER_ROW_AS(renderer, ratio)                                                            \
    do {                                                                                          \
        if (!rendersAs(renderer, ratio)) {                                                        \
            runRowRenderedAs(renderer, ratio);                                                    \
            return;                                                                               \
        }                                                                                         \
    } while (false)
