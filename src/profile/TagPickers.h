#pragma once

#include "model/UserPrivacy.h"
#include "profile/TagMarks.h"
#include "ui/BaseViewController.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

// What the two tag pickers share: the profile form's working record, written at every tap, the
// chosen options, the full list, and "确定", which goes back like the back item (the choice is
// already in the record).
class TagPickerController : public BaseViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
    // Option maps {id, title, color}: the chosen ones (in the order chosen) and the full list.
    Q_PROPERTY(QVariantList selected READ selected NOTIFY selectionChanged FINAL)
    Q_PROPERTY(QVariantList options READ options CONSTANT FINAL)
public:
    // Where tags go: the white strip of the chosen ones, or the full list.
    enum class Container { Strip, List };

    void viewDidLoad() override;
    void rightItemTapped() override { pop(); }

    QVariantList selected() const;
    QVariantList options() const;

    // A tag of the list (or of the strip) was tapped.
    Q_INVOKABLE virtual void addMark(const QString& id) = 0;
    // A close mark: the option leaves the choice, and the record follows.
    Q_INVOKABLE void removeMark(const QString& id);

    // The tags of option maps (`selected` or `options`) as the picker lays them out in a
    // container `containerWidth` wide from `top`, as a map (TagMarks::toMap).
    Q_INVOKABLE QVariantMap layoutTags(const QVariantList& options, bool inStrip,
                                        qreal containerWidth, qreal top) const;

signals:
    void selectionChanged();

protected:
    // How the picker lays its tags out (industries: createMark; interests: layoutInterestItems).
    using Layout = TagMarks (*)(const QJsonArray& options, Container container,
                                qreal containerWidth, qreal top);
    TagPickerController(std::shared_ptr<UserPrivacy> privacy, Layout layout, QObject* parent);

    // The record's chosen options and its whole list.
    virtual QJsonArray chosenObjects() const = 0;
    virtual QJsonArray allOptions() const = 0;
    // Writes the choice into the record.
    virtual void writeChoice() = 0;
    // Writes the choice and tells the view.
    void store();

    std::shared_ptr<UserPrivacy> m_privacy;
    QJsonArray m_selected;

private:
    Layout m_layout;
};

// The interest picker: up to six of the service's interests.
class InterestViewController : public TagPickerController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
public:
    static constexpr int kMaxChosen = 6;

    explicit InterestViewController(std::shared_ptr<UserPrivacy> privacy, QObject* parent = nullptr);
    QUrl viewUrl() const override
    {
        return QUrl(QStringLiteral("qrc:/Yarrowlet/profile/InterestView.qml"));
    }

    // Chosen unless it already is; with six chosen, the last one gives way.
    void addMark(const QString& id) override;

    // The picker's own layout: a grid of 3 tags a line in the strip, 4 in the list, filling the
    // container (TagMarks::grid from `top`). Every tag chooses its option when tapped (a chosen
    // one stays as it is); in the strip the title is "  %@     ", clear of the close mark that
    // each strip tag carries. The list shows the bare title.
    static TagMarks layoutInterestItems(const QJsonArray& options, Container container,
                                        qreal containerWidth, qreal top);

    // Tags from x 15 and `top` in lines 40 apart: in the strip 80 wide, titled "  %@     ", with
    // a close mark; in the list 55 wide with the bare title, choosing the option when tapped. A
    // tag starts a new line when x + width + 10 reaches containerWidth - 30. height() is the
    // last line's top + 40.
    static TagMarks createMark(const QJsonArray& options, Container container,
                               qreal containerWidth, qreal top);

protected:
    QJsonArray chosenObjects() const override { return m_privacy->interestObjects(); }
    QJsonArray allOptions() const override { return m_privacy->interestArray; }
    void writeChoice() override;
};

// The industry picker: exactly one industry.
class IndustryViewController : public TagPickerController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
public:
    explicit IndustryViewController(std::shared_ptr<UserPrivacy> privacy, QObject* parent = nullptr);
    QUrl viewUrl() const override
    {
        return QUrl(QStringLiteral("qrc:/Yarrowlet/profile/IndustryView.qml"));
    }

    // The selection becomes that option alone.
    void addMark(const QString& id) override;

    // An industry tag's width: its title measured in the system font at 20 pt within
    // `constraint`, at least 60.
    static qreal tagWidth(const QString& title, const QSizeF& constraint);

    // Tags from x 15 and `top` in lines 40 apart, each as wide as its title measured in the
    // system font at 20 pt within (containerWidth, 30), at least 60. A running x from 0: a tag
    // starts a new line (x 0) when x + width + 10 reaches containerWidth - 30; it stands at
    // x + 15, and x moves on to that + width + 10, so tags stand 25 apart. List tags choose
    // their option when tapped; the strip's does nothing.
    static TagMarks createMark(const QJsonArray& options, Container container,
                               qreal containerWidth, qreal top);

protected:
    QJsonArray chosenObjects() const override { return m_privacy->industryObjects(); }
    QJsonArray allOptions() const override { return m_privacy->industryArray; }
    void writeChoice() override;
};

// Option objects as maps the views read: {id (text), title, color}.
QVariantList tagOptionMaps(const QJsonArray& options);
