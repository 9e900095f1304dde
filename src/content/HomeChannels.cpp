// The home feed's channel list: the member's own list from the service, the channel editor
// it hosts, and the upload of the member's order.
#include "content/BYArrow.h"
#include "content/BYDeleteBar.h"
#include "content/BYDetailsList.h"
#include "content/BYListItem.h"
#include "content/HomeViewController.h"
#include "core/ApiReply.h"
#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "core/UserManger.h"
#include "model/JsonReaders.h"
#include "ui/StatusHud.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
// This delay comes before the current channel is selected again, after the editor closes or a save
// rebuilds the pages.
constexpr int kReselectMs = 150;
// While this file exists, start() leaves menu.txt alone; it is deleted once the service accepts
// the same entries.
const QString kLocalMenu = QStringLiteral("local_menu.text");
// This is the channel list as last written, whether from the service's answer or from the member's
// own edit.
const QString kMenu = QStringLiteral("menu.txt");

// The channel array of a channel-list answer's "data": itself, or its non-empty "list".
std::optional<QJsonArray> channelsOfData(const QJsonValue& data)
{
    // A bare array is used as is. An object yields its "list" through Read::array. Anything else
    // gives nullopt.
    if (data.isArray())
        return data.toArray();
    if (data.isObject())
        return Read::array(data.toObject(), QStringLiteral("list"));
    return std::nullopt;
}
} // namespace

void HomeViewController::start()
{
    destroy();
    ConfigManger* config = ConfigManger::manger();
    const RequestParameters parameters{{QStringLiteral("dtu"), config->channel()},
                                       {QStringLiteral("version"), config->AKU()},
                                       {QStringLiteral("token"), UserManger::manger()->user().token}};
    // The last lambda clears this flag once the request is over.
    m_fetchingChannels = true;
    Interface::request(
        QStringLiteral("api/member/getPersonContentTypeList"), Interface::Method::POST, parameters, this,
        [](const QJsonValue& answer, const Error& error) {
            const ApiReply reply(answer, error);
            // isNone() answers are dropped without any message.
            if (reply.isNone())
                return;
            if (!reply.accepted()) {
                StatusHud::showError(reply.message());
                return;
            }
            MenuList channels;
            channels.initWithAttribute(channelsOfData(reply.data()));
            // An empty channel list never replaces menu.txt.
            if (channels.menus().isEmpty())
                return;
            // An order of the member's that the service has not accepted yet stays in force.
            if (Interface::readFileFromPath(kLocalMenu))
                return;
            // The whole answer object is stored, not just its channel array.
            Interface::writeFile(reply.object(), kMenu);
        },
        [this] { m_fetchingChannels = false; });
}

void HomeViewController::makeContent()
{
    const double w = m_screen.width();
    const double h = m_screen.height();
    if (!m_detailsList) {
        // The editor starts one screen height above its open position, at y = 30 − h, so it is
        // hidden; editorShown() tests top >= 0.
        m_detailsList = new BYDetailsList(m_screen, QRectF(0, 30 - h, w, h - 40), this);
        m_detailsList->setListAll(menus(), ConfigManger::manger()->unChoosedMenus());
        m_detailsList->setLongPressedBlock([this] {
            // A long press in the list switches the delete bar to its sort action.
            if (m_deleteBar)
                m_deleteBar->sortBtnClick();
        });
        // The channel shown now is highlighted in the editor.
        if (m_menu)
            m_detailsList->itemRespondFromListBarClickWithItemName(m_menu->name);
        m_detailsList->setOpertionFromItemBlock(
            [this](int code, const QString& title, int position) { opertionFromItem(code, title, position); });
    }
    // Each part is made only once, so later calls keep the existing ones.
    if (!m_deleteBar)
        m_deleteBar = new BYDeleteBar(QRectF(0, 0, w, 30), this);
    if (!m_arrow) {
        m_arrow = new BYArrow(this);
        m_arrow->setArrowBtnClick([this] { arrowBtnClick(); });
    }
}

bool HomeViewController::editorShown() const
{
    return m_detailsList && m_detailsList->top() >= 0;
}

void HomeViewController::toggleEditor()
{
    if (!m_detailsList || !m_deleteBar || !m_arrow)
        return;
    m_arrow->rotateHalfTurn();
    // The list moves down a screen height when it is hidden (top < 0) and up otherwise. The delete
    // bar then sits one bar height above it.
    m_detailsList->setTranslationY(m_detailsList->top() < 0 ? m_screen.height() : -m_screen.height());
    m_deleteBar->setTop(m_detailsList->top() - m_deleteBar->barHeight());
    emit editorChanged();
}

void HomeViewController::showMenuList()
{
    // This is the same slide as in toggleEditor, but without the arrow turn or the delete-bar
    // move.
    if (m_detailsList)
        m_detailsList->setTranslationY(m_detailsList->top() < 0 ? m_screen.height() : -m_screen.height());
    emit editorChanged();
}

void HomeViewController::arrowBtnClick()
{
    // Closing with the arrow after an edit saves with no title, which keeps the current channel if
    // it survived the edit.
    if (m_isMenuEdit)
        saveEdit(std::nullopt);
    m_isMenuEdit = false;
    toggleEditor();
    if (m_menu && m_detailsList)
        m_detailsList->setSelectedItem(*m_menu);
}

void HomeViewController::opertionFromItem(int code, const QString& title, int position)
{
    Q_UNUSED(position);
    // Code 0 closes the editor, then either saves the pending edit with the tapped title or
    // switches to the tapped channel. Codes 1 to 3 only mark an edit, 4 also appends a page, and
    // any other code is ignored.
    switch (code) {
    case 0:
        toggleEditor();
        if (m_isMenuEdit) {
            m_isMenuEdit = false;
            saveEdit(title);
        } else {
            const QList<Menu> channels = menus();
            // The last channel with that title wins; with no match, m_menu stays as it was.
            for (const Menu& channel : channels) {
                if (channel.name == title)
                    m_menu = channel;
            }
            after(kReselectMs, [this] { reselectCurrentChannel(); });
        }
        return;
    case 1:
    case 2:
    case 3:
        m_isMenuEdit = true;
        return;
    case 4: {
        m_isMenuEdit = true;
        appendPage();
        return;
    }
    default:
        return;
    }
}

void HomeViewController::saveEdit(const std::optional<QString>& currentTitle)
{
    QList<Menu> saved;
    if (m_detailsList) {
        int k = 0;
        // Sort numbers count from 1 in the editor's top-view order.
        for (const BYListItem* item : m_detailsList->topView()) {
            Menu channel = item->menu();
            channel.sort = ++k;
            saved.append(channel);
        }
    }
    // Only originMenus is replaced; a configuration without a menu list starts from a default
    // MenuList.
    MenuList list = ConfigManger::manger()->menu().value_or(MenuList());
    list.originMenus = saved;
    ConfigManger::manger()->setMenu(list);
    // This writes both files, and for an auto-login member it also starts the upload.
    setloaclPersonContentTypeList();

    const QList<Menu> channels = menus();
    if (currentTitle) {
        for (const Menu& channel : channels) {
            if (channel.name == *currentTitle)
                m_menu = channel;
        }
    } else {
        const Menu* still = nullptr;
        for (const Menu& channel : channels) {
            if (m_menu && channel.type == m_menu->type)
                still = &channel;
        }
        // The current channel is kept if its type is still listed; otherwise the first channel is
        // used, and with no channels m_menu is cleared.
        if (still)
            m_menu = *still;
        else if (!channels.isEmpty())
            m_menu = channels.first();
        else
            m_menu.reset();
    }

    // The titles reset the selection to segment 0 and the pages are rebuilt. The delayed reselect
    // then moves to the kept channel's index.
    resetSegmentControl();
    emptyAllPages();
    rebuildPages();
    after(kReselectMs, [this] { reselectCurrentChannel(); });
}

void HomeViewController::reselectCurrentChannel()
{
    if (!m_menu)
        return;
    const QList<Menu> channels = menus();
    // Matching is by type. With no match, the selection stays at segment 0.
    for (int i = 0; i < channels.size(); ++i) {
        if (channels.at(i).type == m_menu->type) {
            selectSegment(i);
            segmentedControlChangedValue(i);
            return;
        }
    }
}

void HomeViewController::resetSegmentControl()
{
    const std::optional<MenuList>& list = ConfigManger::manger()->menu();
    m_titles = list ? list->menuNames() : QStringList();
    emit titlesChanged();
    m_selectedSegment = 0;
    emit selectionChanged();
}

QJsonArray HomeViewController::channelEntries() const
{
    QJsonArray entries;
    int k = 0;
    for (const Menu& channel : menus()) {
        // "id" carries the channel's type and "type" its name; "sort" counts from 1 in menus()
        // order.
        entries.append(QJsonObject{{QStringLiteral("id"), channel.type},
                                   {QStringLiteral("type"), channel.name},
                                   {QStringLiteral("sort"), ++k},
                                   {QStringLiteral("status"), channel.status}});
    }
    return entries;
}

void HomeViewController::setloaclPersonContentTypeList()
{
    const QJsonObject document{{QStringLiteral("data"), channelEntries()}};
    Interface::writeFile(document, kLocalMenu);
    // Both files get the same document, so menu.txt already reflects the edit before any upload.
    Interface::writeFile(document, kMenu);
    // The upload is sent only when the member logs in automatically; otherwise local_menu.text
    // stays.
    if (UserManger::manger()->isAutoLogin())
        setOriginPersonContentTypeList(std::nullopt);
}

void HomeViewController::setOriginPersonContentTypeList(const std::optional<QJsonObject>& stored)
{
    QJsonArray entries = channelEntries();
    if (stored) {
        const QJsonValue data = stored->value(QStringLiteral("data"));
        // A stored "data" array replaces the fresh entries; a missing or non-array "data" keeps
        // them.
        if (data.isArray())
            entries = data.toArray();
    }
    // One upload at a time: a newer order waits for the answer to the one on its way, so that
    // answers cannot overtake each other.
    if (m_uploadInFlight) {
        // Only the newest waiting order is kept; an earlier waiting one is overwritten.
        m_uploadPending = entries;
        return;
    }
    sendOrder(entries);
}

void HomeViewController::sendOrder(const QJsonArray& entries)
{
    m_uploadInFlight = true;
    // The order is sent as compact JSON text in a form parameter.
    const QString text = QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Compact));
    const RequestParameters parameters{{QStringLiteral("personContentType"), text},
                                       {QStringLiteral("token"), UserManger::manger()->user().token}};
    Interface::request(
        QStringLiteral("api/member/setPersonContentType"), Interface::Method::POST, parameters, this,
        [entries](const QJsonValue& answer, const Error& error) {
            const ApiReply reply(answer, error);
            if (!reply.accepted()) {
                StatusHud::showError(reply.failureText());
                return;
            }
            // Only the order that was accepted is done with; a newer one stays to be sent.
            const std::optional<QJsonObject> stored = Interface::readFileFromPath(kLocalMenu);
            // If a newer order was written in the meantime, the file stays, so start() still
            // leaves menu.txt unchanged.
            if (stored && stored->value(QStringLiteral("data")) == QJsonValue(entries))
                Interface::deleteFileWithFileName(kLocalMenu);
        },
        [this] {
            // This runs whether or not the upload was accepted. A failed order is not resent here,
            // but a waiting one still goes out.
            m_uploadInFlight = false;
            if (m_uploadPending) {
                // The pending order is copied before reset() destroys it.
                const QJsonArray next = *m_uploadPending;
                m_uploadPending.reset();
                sendOrder(next);
            }
        });
}
