#pragma once

// Two channel drop-downs ("选择栏目") that no screen of the app opens: a full-screen grid with two
// sections and drag reordering, and a lighter grid of four pills per row. Both read the chosen
// channels from the configuration and mark the selected channel in theme red.

#include "model/Menu.h"
#include "ui/OverlayPopup.h"

#include <QList>
#include <QObject>
#include <QRectF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class HMangerMenu : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(HMangerMenuController)
    QML_UNCREATABLE("Views are made in C++; a view gets its model as `controller`.")
    // One list per section of pills {"title","selected"}.
    Q_PROPERTY(QVariantList sections READ sectionsVariant NOTIFY menusChanged FINAL)
    Q_PROPERTY(bool dismissed READ isDismissed NOTIFY dismissedChanged FINAL)
public:
    using SelectedBlock = std::function<void(int index, const Menu& menu)>;
    using DismissBlock = std::function<void()>;

    // The frame is not used: the menu is (0, 0, screen width, screen height - 64).
    explicit HMangerMenu(const QRectF& frame = QRectF(), QObject* parent = nullptr);

    QRectF frame() const { return m_frame; }
    const QList<QList<Menu>>& menus() const { return m_menus; }
    void setSelectedMenu(const Menu& menu)
    {
        m_selected = menu;
        emit menusChanged();
    }
    QVariantList sectionsVariant() const;
    bool isSelected(const Menu& menu) const { return menu.type == m_selected.type; }
    void setSelectedblock(SelectedBlock block) { m_selectedBlock = std::move(block); }
    void setDismissBlock(DismissBlock block) { m_dismissBlock = std::move(block); }

    // A pill tapped: only in section 0, the callback then the menu goes.
    Q_INVOKABLE void itemTapped(int section, int item);
    // Every pill but the first of its section moves.
    bool canMoveItem(int section, int item) const;
    // A drop target: anywhere but in front of a section's first pill.
    bool canMoveTo(int section, int item) const;
    // Moves a pill; false (and nothing moved) when the move is not allowed.
    Q_INVOKABLE bool moveItem(int fromSection, int fromItem, int toSection, int toItem);

    Q_INVOKABLE void dismiss();
    bool isDismissed() const { return m_dismissed; }

signals:
    void menusChanged();
    void dismissedChanged();

private:
    QRectF m_frame;
    QList<QList<Menu>> m_menus;
    Menu m_selected;
    SelectedBlock m_selectedBlock;
    DismissBlock m_dismissBlock;
    bool m_dismissed = false;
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
