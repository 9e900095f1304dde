#pragma once

#include "model/Menu.h"

#include "content/BYListItem.h"
#include "content/ChannelChips.h"

#include <QList>
#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>


// The channel editor's grid: the chosen channels four to a row, a hint header "点击添加更多栏目",
// and the unchosen channels below it. It is built once from the two lists it is given and then
// only moves its items between the lists; it stores nothing and sends nothing: its reports
// (code, title, position) go to the host.
//
// The build keeps the two lists and the grid's size; the items (one BYListItem value a channel)
// are made the first time the grid comes onto the screen, so a long channel list costs nothing
// per channel until the editor opens. Marks asked for before then hold when the items are made.
// The pills drawn are those of the items near the part of the grid the view shows (`chips`):
// the view reports that part (setViewport), the grid keeps a chip for every item within one
// view height of it, and the item being dragged.
//
// Report codes: 0 a chosen item tapped outside sort mode; 1 a chosen item dragged to a new
// place in the chosen grid (position: its new index); 2 dragged into the band just below the
// chosen grid (it went to the end); 3 a chosen item went to the unchosen list; 4 an unchosen
// item went to the end of the chosen list.
class BYDetailsList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The channel grid is made by the home screen")
    Q_PROPERTY(ChannelChips* chips READ chips CONSTANT)
    Q_PROPERTY(double top READ top NOTIFY frameChanged)
    Q_PROPERTY(double gridWidth READ gridWidth CONSTANT)
    Q_PROPERTY(double gridHeight READ gridHeight CONSTANT)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY contentChanged)
    Q_PROPERTY(double headerY READ headerY NOTIFY headerChanged)
public:
    using OperationBlock = std::function<void(int code, const QString& title, int position)>;

    static constexpr double ItemHeight = 30;
    static constexpr double RowPitch = 45;
    static constexpr double HeaderHeight = 30;

    // The grid for a screen of `screen` points, placed at `frame` (the host's (0, 30 − H, W, H − 40)).
    BYDetailsList(const QSizeF& screen, const QRectF& frame, QObject* parent = nullptr);
    ~BYDetailsList() override;

    // Builds the grid once: [chosen channels, unchosen channels]. Its items come with makeItems().
    void setListAll(const QList<Menu>& chosen, const QList<Menu>& unchosen);
    // Makes the items of a built grid, once; done when the grid first comes onto the screen.
    void makeItems();
    bool itemsMade() const { return !m_items.empty(); }
    // The channel of an item: the `key`-th channel of the build's lists, chosen ones first.
    const Menu& channel(int key) const;
    // Marks the chosen item with that title (and makes it the selected item).
    void itemRespondFromListBarClickWithItemName(const QString& title);
    // Marks every item of that channel type; the selected item stays.
    void setSelectedItem(const Menu& menu);

    void setLongPressedBlock(std::function<void()> block) { m_longPressedBlock = std::move(block); }
    void setOpertionFromItemBlock(OperationBlock block) { m_opertionFromItemBlock = std::move(block); }

    // The two lists in display order, and every item in creation order (empty until the items
    // are made).
    const QList<BYListItem*>& topView() const { return m_topView; }
    const QList<BYListItem*>& bottomView() const { return m_bottomView; }
    QList<BYListItem*>& topView() { return m_topView; }
    QList<BYListItem*>& bottomView() { return m_bottomView; }
    QList<BYListItem*> allItems();
    ChannelChips* chips() const { return m_chips; }
    BYListItem* itemSelect() const { return m_itemSelect; }
    // The titles of either list in display order (before the items are made, the build's lists).
    QStringList topNames() const;
    QStringList bottomNames() const;

    // Geometry (in the grid's own coordinates).
    double screenWidth() const { return m_screen.width(); }
    double itemWidth() const { return (m_screen.width() - 75) / 4; }
    QRectF chosenSlot(int k) const;
    // `laterLayout`: the rule of every layout after the build (5 pt lower than at the build).
    QRectF unchosenSlot(int i, int topCount, bool laterLayout) const;
    static int topViewMaxY(int topCount);
    QRectF headerFrame() const { return m_headerFrame; }
    void setHeaderFrame(const QRectF& frame);
    double headerY() const { return m_headerFrame.y(); }

    // The part of the grid the view shows: from `contentTop` (in the grid's coordinates), `height`
    // points tall. The chips follow it.
    Q_INVOKABLE void setViewport(double contentTop, double height);

    // The grid's frame: its top follows the show/hide translation; the items are made the first
    // time it comes onto the screen (a top of 0 or more).
    QRectF frame() const { return m_frame.translated(0, m_translationY); }
    double top() const { return frame().top(); }
    double gridWidth() const { return m_frame.width(); }
    double gridHeight() const { return m_frame.height(); }
    double translationY() const { return m_translationY; }
    void setTranslationY(double y);
    double contentHeight() const { return m_contentHeight; }

    // The front-most position for an item being dragged.
    int raiseToFront();

    // What an item reports goes to the host.
    void report(int code, const QString& title, int position);
    void longPressed();
    // An item changed: its chip (when it has one) tells its pill; a moved item may come near the
    // shown part or leave it.
    void itemChanged(BYListItem& item, BYListItem::Change what);

signals:
    void frameChanged();
    void contentChanged();
    void headerChanged();

private:
    QStringList namesOf(const QList<BYListItem*>& items, const QList<Menu>& built) const;
    void markByTitle(const QString& title);
    void markByType(int type);
    void scheduleChips();
    void updateChips();

    QSizeF m_screen;
    QRectF m_frame;
    double m_translationY = 0;
    double m_contentHeight = 0;
    QRectF m_headerFrame;
    bool m_built = false;
    int m_front = 0;
    QList<Menu> m_chosen;
    QList<Menu> m_unchosen;
    // Made once, never resized: the lists below point into it.
    std::vector<BYListItem> m_items;
    QList<BYListItem*> m_topView;
    QList<BYListItem*> m_bottomView;
    BYListItem* m_itemSelect = nullptr;
    // Before the items are made: the chosen channel to select (its key, -1 none) and the last
    // marking asked for, applied when they are.
    int m_selectKey = -1;
    std::function<void()> m_pendingMark;
    ChannelChips* m_chips;
    double m_viewTop = 0;
    double m_viewHeight = 0;
    // The band of the grid whose items have chips, and whether an update waits for the loop.
    double m_bandTop = 0;
    double m_bandBottom = 0;
    bool m_chipsDue = false;
    std::function<void()> m_longPressedBlock;
    OperationBlock m_opertionFromItemBlock;
};
