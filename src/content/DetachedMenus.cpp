/*
 * Backs the two channel pop-ups with layout, hit-testing and selection logic for QML. Both take
 * the channels from ConfigManger's menu list through chosenMenus(). HMangerMenu copies them into
 * two sections at construction and reorders only its copies. MenuListView builds one pill per
 * channel and re-reads the configuration on each update or click. Selection is matched by
 * Menu::type, and each dismissMenu runs its dismiss callback before OverlayPopup::dismiss,
 * skipping both while isDismissing() is true.
 */
#include "content/DetachedMenus.h"

#include "core/ConfigManger.h"
#include "core/LogCategories.h"
#include "platform/Clock.h"
#include "ui/AppScreen.h"

#include <algorithm>
#include <cmath>


namespace {
QList<Menu> chosenMenus()
{
    const std::optional<MenuList>& list = ConfigManger::manger()->menu();
    // With no menu list configured, every grid is empty.
    return list ? list->menus() : QList<Menu>();
}
} // namespace

HMangerMenu::HMangerMenu(const QRectF&, QObject* parent)
    : OverlayPopup(parent, 250), m_frame(0, 0, AppScreen::width(), AppScreen::height() - 64)
{
    const QList<Menu> menus = chosenMenus();
    // Both sections start as the same channel list.
    m_menus = {menus, menus};
}

double HMangerMenu::sectionTop(int section) const
{
    double top = 0;
    for (int s = 0; s < section && s < m_menus.size(); ++s)
        top += std::ceil(m_menus.at(s).size() / 4.0) * CellHeight + SectionGap;
    return top;
}

QRectF HMangerMenu::cellFrame(int section, int item) const
{
    const double w = m_frame.width() / 4;
    // Example at width 375: item 5 of section 1 has x = 1 × 93.75 and y = 90 + 40 = 130.
    return QRectF((item % 4) * w, sectionTop(section) + (item / 4) * CellHeight, w, CellHeight);
}

double HMangerMenu::gridHeight() const
{
    // sectionTop past the last section includes a trailing gap, which is taken off. Two sections
    // of six give 180 − 10 = 170.
    return m_menus.isEmpty() ? 0 : sectionTop(int(m_menus.size())) - SectionGap;
}

QPair<int, int> HMangerMenu::placeAt(double x, double y) const
{
    const double w = m_frame.width() / 4;
    for (int s = 0; s < m_menus.size(); ++s) {
        const int count = int(m_menus.at(s).size());
        const double top = sectionTop(s);
        // An empty section still gets one row as its hit area.
        const double bottom = top + std::max(1.0, std::ceil(count / 4.0)) * CellHeight;
        if (y < top || y >= bottom || x < 0 || x >= m_frame.width())
            continue;
        const int index = int((y - top) / CellHeight) * 4 + int(x / w);
        // A drop beside the last pill of a partial row is clamped to count, the section's end.
        return {s, std::min(index, count)};
    }
    return {-1, -1};
}

void HMangerMenu::itemTapped(int section, int item)
{
    // Only section 0 selects; taps in any other section do nothing.
    if (section != 0 || item < 0 || item >= m_menus.at(0).size())
        return;
    // The callback gets the tapped channel before the menu is dismissed.
    if (m_selectedBlock)
        m_selectedBlock(item, m_menus.at(0).at(item));
    dismissMenu();
}

bool HMangerMenu::canMoveItem(int section, int item) const
{
    // Item 0 is excluded, so the first pill of a section never leaves its place.
    return section >= 0 && section < m_menus.size() && item > 0 && item < m_menus.at(section).size();
}

bool HMangerMenu::canMoveTo(int section, int item) const
{
    // item == size is allowed (append), but 0 is not, so nothing can be placed in front of the
    // first pill.
    return section >= 0 && section < m_menus.size() && item > 0 && item <= m_menus.at(section).size();
}

bool HMangerMenu::moveItem(int fromSection, int fromItem, int toSection, int toItem)
{
    if (!canMoveItem(fromSection, fromItem) || !canMoveTo(toSection, toItem))
        return false;
    // Taking the pill first shrinks the source list. In a section of six, moving item 2 to 6
    // leaves size 5, and the qMin clamp inserts at 5.
    const Menu moved = m_menus[fromSection].takeAt(fromItem);
    QList<Menu>& target = m_menus[toSection];
    target.insert(qMin<qsizetype>(toItem, target.size()), moved);
    emit menusChanged();
    return true;
}

bool HMangerMenu::beginDrag(int section, int item)
{
    // beginDrag only validates the pill; the move happens in dropAt.
    if (!canMoveItem(section, item))
        return false;
    qCDebug(lcFeed) << "will begin drag";
    qCDebug(lcFeed) << "did begin drag";
    return true;
}

bool HMangerMenu::dropAt(int section, int item, double x, double y)
{
    qCDebug(lcFeed) << "will end drag";
    const QPair<int, int> place = placeAt(x, y);
    // A drop outside every section gives {-1, -1}, which canMoveTo rejects, so nothing moves.
    const bool moved = moveItem(section, item, place.first, place.second);
    qCDebug(lcFeed) << "did end drag";
    return moved;
}

QVariantList HMangerMenu::sectionsVariant() const
{
    QVariantList sections;
    for (const QList<Menu>& section : m_menus) {
        QVariantList pills;
        for (const Menu& menu : section)
            pills.append(QVariantMap{{QStringLiteral("title"), menu.name},
                                     {QStringLiteral("selected"), isSelected(menu)}});
        sections.append(QVariant(pills));
    }
    return sections;
}

QVariantList HMangerMenu::pillsVariant() const
{
    QVariantList pills;
    for (int s = 0; s < m_menus.size(); ++s) {
        for (int i = 0; i < m_menus.at(s).size(); ++i) {
            const Menu& menu = m_menus.at(s).at(i);
            const QRectF cell = cellFrame(s, i);
            pills.append(QVariantMap{{QStringLiteral("section"), s},
                                     {QStringLiteral("item"), i},
                                     {QStringLiteral("x"), cell.x()},
                                     {QStringLiteral("y"), cell.y()},
                                     {QStringLiteral("width"), cell.width()},
                                     {QStringLiteral("height"), cell.height()},
                                     {QStringLiteral("title"), menu.name},
                                     {QStringLiteral("selected"), isSelected(menu)}});
        }
    }
    return pills;
}

void HMangerMenu::dismissMenu()
{
    if (isDismissing())
        return;
    if (m_dismissBlock)
        m_dismissBlock();
    dismiss();
}

MenuListView::MenuListView(const QRectF&, QObject* parent) : OverlayPopup(parent, 250)
{
    layout();
}

QList<Menu> MenuListView::menus() const
{
    return chosenMenus();
}

void MenuListView::layout()
{
    const QList<Menu> menus = chosenMenus();
    // Titles are taken by index from menuNames(); value() gives an empty title past its end.
    const QStringList names = ConfigManger::manger()->menu() ? ConfigManger::manger()->menu()->menuNames() : QStringList();
    const int n = int(menus.size());
    const int rows = n / 4 + (n % 4 ? 1 : 0);
    // rows is ceil(n / 4). Six channels give 2 rows and a height of 2 × 45 + 40 = 130. The default
    // 235 is replaced here, since the constructor calls layout().
    m_height = rows * 45 + 40;
    // Four pills share the width minus 20-point side margins and three 12-point gaps. At width 375
    // each pill is (375 − 76) / 4 = 74.75.
    const double w = (AppScreen::width() - 40 - 36) / 4;
    m_pills.clear();
    for (int i = 0; i < n; ++i) {
        const int j = i / 4, k = i % 4;
        Pill pill;
        // Pill 5 (row 1, column 1) at width 375 sits at x = 20 + 86.75 = 106.75, y = 85.
        pill.frame = QRectF(20 + k * (w + 12), 40 + j * 45, w, 30);
        pill.title = names.value(i);
        pill.tag = i;
        m_pills.append(pill);
    }
}

QVariantList MenuListView::pillsVariant() const
{
    QVariantList list;
    for (const Pill& pill : m_pills)
        list.append(QVariantMap{{QStringLiteral("x"), pill.frame.x()},
                                {QStringLiteral("y"), pill.frame.y()},
                                {QStringLiteral("width"), pill.frame.width()},
                                {QStringLiteral("height"), pill.frame.height()},
                                {QStringLiteral("title"), pill.title},
                                {QStringLiteral("tag"), pill.tag},
                                {QStringLiteral("enabled"), pill.enabled}});
    return list;
}

void MenuListView::setSelectedMenu(const Menu& menu)
{
    m_selected = menu;
    update(menu);
}

void MenuListView::update(const Menu& menu)
{
    const QList<Menu> all = menus();
    int position = -1;
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).type == menu.type) {
            position = i;
            break;
        }
    }
    for (Pill& pill : m_pills)
        pill.enabled = pill.tag != position;
    emit selectionChanged();
}

void MenuListView::menuClick(int tag)
{
    const QList<Menu> all = menus();
    // The tag is checked against the configuration as it is now, since menus() is re-read.
    if (tag < 0 || tag >= all.size())
        return;
    const Menu menu = all.at(tag);
    setSelectedMenu(menu);
    // The tag and channel are captured by value. After 250 ms the pop-up is dismissed first, then
    // the callback runs.
    Clock::shared()->after(250, this, [this, tag, menu] {
        dismissMenu();
        if (m_block)
            m_block(tag, menu);
    });
}

void MenuListView::dismissMenu()
{
    if (isDismissing())
        return;
    if (m_dismissBlock)
        m_dismissBlock();
    dismiss();
}
