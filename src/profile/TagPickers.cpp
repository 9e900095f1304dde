/*
 * Implements the interest and industry pickers on a shared base. The base keeps the chosen options
 * as a JSON array, loads it from the subclass when the view loads, and after each addMark or
 * removeMark writes it to the shared record through writeChoice and signals the view. Layout is a
 * function chosen per subclass and applied to option maps the view passes back, for either the
 * strip of chosen tags or the list of all options.
 */
#include "profile/TagPickers.h"

#include "core/Utilities.h"
#include "model/JsonReaders.h"

#include <QFont>

// Each option becomes a map of text id, title and colour; layoutTags reads these maps back as
// JSON.
QVariantList tagOptionMaps(const QJsonArray& options)
{
    QVariantList maps;
    for (const QJsonValue& element : options) {
        const QJsonObject option = element.toObject();
        maps.append(QVariantMap{
            {QStringLiteral("id"), JsonValue::toText(option.value(QStringLiteral("id")))},
            {QStringLiteral("title"), JsonValue::toText(option.value(QStringLiteral("title")))},
            {QStringLiteral("color"), JsonValue::toText(option.value(QStringLiteral("color")))},
        });
    }
    return maps;
}

namespace {
int indexOfId(const QJsonArray& options, const QString& id)
{
    for (int i = 0; i < options.size(); ++i) {
        // Ids are compared as text, the form in which tagOptionMaps hands them to the view.
        if (JsonValue::toText(options.at(i).toObject().value(QStringLiteral("id"))) == id)
            return i;
    }
    return -1;
}

// A line of tags ends where the container's right margin of 30 begins.
qreal lineLimit(qreal containerWidth)
{
    // E.g. a 375-wide container wraps lines at 345.
    return containerWidth - 30;
}
} // namespace

TagPickerController::TagPickerController(std::shared_ptr<UserPrivacy> privacy, Layout layout,
                                         QObject* parent)
    : BaseViewController(parent), m_privacy(std::move(privacy)), m_layout(layout)
{
}

void TagPickerController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setRightItem(QStringLiteral("确定"));
    // The selection is read from the subclass once the view has loaded, and the view is told at
    // once.
    m_selected = chosenObjects();
    emit selectionChanged();
}

QVariantList TagPickerController::selected() const
{
    return tagOptionMaps(m_selected);
}

QVariantList TagPickerController::options() const
{
    return tagOptionMaps(allOptions());
}

void TagPickerController::removeMark(const QString& id)
{
    const int index = indexOfId(m_selected, id);
    // An id that is not chosen is ignored and nothing is written.
    if (index < 0)
        return;
    m_selected.removeAt(index);
    store();
}

QVariantMap TagPickerController::layoutTags(const QVariantList& options, bool inStrip,
                                             qreal containerWidth, qreal top) const
{
    // The view's maps become JSON objects again, so tagOf reads the same id, title and colour
    // keys.
    return m_layout(QJsonArray::fromVariantList(options), inStrip ? Container::Strip : Container::List,
                    containerWidth, top)
        .toMap();
}

void TagPickerController::store()
{
    // Each add or remove is written to the record before the view is told.
    writeChoice();
    emit selectionChanged();
}

InterestViewController::InterestViewController(std::shared_ptr<UserPrivacy> privacy, QObject* parent)
    : TagPickerController(std::move(privacy), &InterestViewController::layoutInterestItems, parent)
{
}

void InterestViewController::addMark(const QString& id)
{
    const auto found = m_privacy->interestHash.constFind(id);
    // Ids missing from interestHash, and ids already chosen, are ignored.
    if (found == m_privacy->interestHash.constEnd() || indexOfId(m_selected, id) >= 0)
        return;
    // At kMaxChosen the last choice is dropped to make room, so the list never grows past the
    // limit.
    if (m_selected.size() == kMaxChosen)
        m_selected.removeLast();
    m_selected.append(found.value());
    store();
}

void InterestViewController::writeChoice()
{
    QStringList ids;
    for (const QJsonValue& option : std::as_const(m_selected))
        ids.append(JsonValue::toText(option.toObject().value(QStringLiteral("id"))));
    // The record keeps only the ids, in the order chosen.
    m_privacy->interest = ids;
}

TagMarks InterestViewController::layoutInterestItems(const QJsonArray& options, Container container,
                                                     qreal containerWidth, qreal top)
{
    const bool strip = container == Container::Strip;
    // The strip uses 3 columns and the list 4; every tag in either gets AddMark, and strip tags
    // also get padded titles and a close mark.
    TagMarks marks = TagMarks::grid(options, containerWidth, strip ? 3 : 4, top);
    for (TagMark& tag : marks.tags) {
        tag.tap = TagMark::Tap::AddMark;
        if (strip) {
            tag.title = QStringLiteral("  %1     ").arg(tag.title);
            tag.closeMark = true;
        }
    }
    return marks;
}

TagMarks InterestViewController::createMark(const QJsonArray& options, Container container,
                                            qreal containerWidth, qreal top)
{
    const bool strip = container == Container::Strip;
    // Fixed widths: 80 in the strip and 55 in the list; strip tags get padded titles and a close
    // mark and no tap, list tags add on tap.
    const QList<qreal> widths(options.size(), strip ? 80 : 55);
    TagMarks marks = TagMarks::flow(options, widths, top, lineLimit(containerWidth),
                                    TagMarks::Wrap::AtLimit);
    for (TagMark& tag : marks.tags) {
        if (strip) {
            tag.title = QStringLiteral("  %1     ").arg(tag.title);
            tag.closeMark = true;
        } else {
            tag.tap = TagMark::Tap::AddMark;
        }
    }
    return marks;
}

IndustryViewController::IndustryViewController(std::shared_ptr<UserPrivacy> privacy, QObject* parent)
    : TagPickerController(std::move(privacy), &IndustryViewController::createMark, parent)
{
}

void IndustryViewController::addMark(const QString& id)
{
    const auto found = m_privacy->industryHash.constFind(id);
    if (found == m_privacy->industryHash.constEnd())
        return;
    // Industry allows one choice: adding replaces the whole selection.
    m_selected = QJsonArray{found.value()};
    store();
}

qreal IndustryViewController::tagWidth(const QString& title, const QSizeF& constraint)
{
    QFont systemFont;
    systemFont.setPixelSize(20);
    // The title's measured width with a 20 px font, but never less than 60.
    return std::max<qreal>(60, Utilities::labelsize(title, systemFont, constraint).width());
}

void IndustryViewController::writeChoice()
{
    // No choice is stored as 0; otherwise the first option's id as an integer.
    m_privacy->industry = m_selected.isEmpty()
                              ? 0
                              : JsonValue::toInt(m_selected.first().toObject().value(QStringLiteral("id")));
}

TagMarks IndustryViewController::createMark(const QJsonArray& options, Container container,
                                            qreal containerWidth, qreal top)
{
    QList<qreal> widths;
    for (const QJsonValue& option : options) {
        const QString title = JsonValue::toText(option.toObject().value(QStringLiteral("title")));
        widths.append(tagWidth(title, QSizeF(containerWidth, 30)));
    }
    // The running x moves on from each tag's own x (its position + 15): tags stand 25 apart.
    TagMarks marks = TagMarks::flow(options, widths, top, lineLimit(containerWidth),
                                    TagMarks::Wrap::AtLimit, TagMarks::Advance::FromTag);
    // Only list tags add on tap; strip tags keep Nothing.
    if (container == Container::List) {
        for (TagMark& tag : marks.tags)
            tag.tap = TagMark::Tap::AddMark;
    }
    // Industry tags are white with a border: the options' colours are not theirs.
    for (TagMark& tag : marks.tags)
        tag.color.reset();
    return marks;
}
