#pragma once

// Two channel drop-downs ("选择栏目") that no screen of the app opens: a full-screen grid with two
// sections and drag reordering, and a lighter grid of four pills per row. Both read the chosen
// channels from the configuration and mark the selected channel in theme red.

#include "model/Menu.h"
#include "ui/OverlayPopup.h"

#include <QList>
#include <QPair>
#include <QObject>
#include <QRectF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The full-screen drop-down: shown over a dimming overlay that fades in to 0.3 below it; a
// touch on the overlay or the arrow dismisses both. It keeps its own copies of the channel
// lists (one per section), so reordering by dragging never changes the configuration.
class HMangerMenu : public OverlayPopup
{
    Q_OBJECT
    QML_NAMED_ELEMENT(HMangerMenuController)
    QML_UNCREATABLE("Pop-ups are made in C++; a view gets its pop-up as `controller`.")
    // One list per section of pills {"title","selected"}.
    Q_PROPERTY(QVariantList sections READ sectionsVariant NOTIFY menusChanged FINAL)
    // Every pill placed in the grid: {"section","item","x","y","width","height","title","selected"}.
    Q_PROPERTY(QVariantList pills READ pillsVariant NOTIFY menusChanged FINAL)
    Q_PROPERTY(double gridHeight READ gridHeight NOTIFY menusChanged FINAL)
    Q_PROPERTY(double menuHeight READ menuHeight CONSTANT FINAL)
    Q_PROPERTY(bool dismissed READ isDismissed NOTIFY shownChanged FINAL)
public:
    using SelectedBlock = std::function<void(int index, const Menu& menu)>;
    using DismissBlock = std::function<void()>;

    static constexpr double CellHeight = 40;
    static constexpr double SectionGap = 10;

    // The frame is not used: the menu is (0, 0, screen width, screen height - 64).
    explicit HMangerMenu(const QRectF& frame = QRectF(), QObject* parent = nullptr);

    QString viewUrl() const override { return QStringLiteral("qrc:/Yarrowlet/content/ChannelGridMenu.qml"); }
    QRectF frame() const { return m_frame; }
    double menuHeight() const { return m_frame.height(); }
    const QList<QList<Menu>>& menus() const { return m_menus; }
    void setSelectedMenu(const Menu& menu)
    {
        m_selected = menu;
        emit menusChanged();
    }
    QVariantList sectionsVariant() const;
    QVariantList pillsVariant() const;
    bool isSelected(const Menu& menu) const { return menu.type == m_selected.type; }
    void setSelectedblock(SelectedBlock block) { m_selectedBlock = std::move(block); }
    void setDismissBlock(DismissBlock block) { m_dismissBlock = std::move(block); }

    // The grid's cells: four to a row, each section below the one before it.
    QRectF cellFrame(int section, int item) const;
    double gridHeight() const;
    // The place a drop at (x, y) of the grid aims at: a section and an index in it (the end of
    // the section below its last pill); {-1, -1} outside every section.
    QPair<int, int> placeAt(double x, double y) const;

    // A pill tapped: only in section 0, the callback then the menu goes.
    Q_INVOKABLE void itemTapped(int section, int item);
    // Every pill but the first of its section moves.
    Q_INVOKABLE bool canMoveItem(int section, int item) const;
    // A drop target: anywhere but in front of a section's first pill.
    bool canMoveTo(int section, int item) const;
    // Moves a pill; false (and nothing moved) when the move is not allowed.
    Q_INVOKABLE bool moveItem(int fromSection, int fromItem, int toSection, int toItem);
    // The view's drag: it starts on a pill that may move, and drops it at (x, y) of the grid.
    Q_INVOKABLE bool beginDrag(int section, int item);
    Q_INVOKABLE bool dropAt(int section, int item, double x, double y);

    // Adds the overlay, then the menu, over the window; the overlay fades in to 0.3.
    void showInView() { show(); }
    // Runs the dismiss callback; the menu and its overlay fade out, then both are removed.
    Q_INVOKABLE void dismissMenu();
    bool isDismissed() const { return isDismissing(); }

signals:
    void menusChanged();

private:
    double sectionTop(int section) const;

    QRectF m_frame;
    QList<QList<Menu>> m_menus;
    Menu m_selected;
    SelectedBlock m_selectedBlock;
    DismissBlock m_dismissBlock;
};

class MenuListView : public OverlayPopup
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MenuListViewController)
    QML_UNCREATABLE("Pop-ups are made in C++; a view gets its pop-up as `controller`.")
    Q_PROPERTY(double viewHeight READ viewHeight CONSTANT FINAL)
    // Pills {"x","y","width","height","title","tag","enabled"}.
    Q_PROPERTY(QVariantList pills READ pillsVariant NOTIFY selectionChanged FINAL)
public:
    using Block = std::function<void(int index, const Menu& menu)>;
    using DismissBlock = std::function<void()>;

    struct Pill
    {
        QRectF frame;
        QString title;
        int tag = 0;
        bool enabled = true;
    };

    explicit MenuListView(const QRectF& frame = QRectF(), QObject* parent = nullptr);

    QString viewUrl() const override { return QStringLiteral("qrc:/Yarrowlet/content/MenuListView.qml"); }
    double viewHeight() const { return m_height; }
    const QList<Pill>& menuButtons() const { return m_pills; }
    QVariantList pillsVariant() const;
    QList<Menu> menus() const;
    const Menu& selectedMenu() const { return m_selected; }

    void setBlock(Block block) { m_block = std::move(block); }
    void setDismissBlock(DismissBlock block) { m_dismissBlock = std::move(block); }
    void setSelectedMenu(const Menu& menu);
    void update(const Menu& menu);
    // A pill tapped: it becomes the selection; 0.25 s later the view goes and the callback runs.
    Q_INVOKABLE void menuClick(int tag);
    void showInView() { show(); }
    // Runs the dismiss callback, then the view fades out and goes.
    Q_INVOKABLE void dismissMenu();

signals:
    void selectionChanged();

private:
    void layout();

    double m_height = 235;
    QList<Pill> m_pills;
    Menu m_selected;
    Block m_block;
    DismissBlock m_dismissBlock;
};
