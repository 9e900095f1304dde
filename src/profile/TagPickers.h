#pragma once

#include "model/UserPrivacy.h"
#include "ui/BaseViewController.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The interest picker: up to six of the service's interests, each tap written into the profile
// form's working record at once; "确定" and the back item both keep the choice.
class InterestViewController : public BaseViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
    // Option maps {id, title, color}: the chosen ones (in the order chosen) and the full list.
    Q_PROPERTY(QVariantList selected READ selected NOTIFY selectionChanged FINAL)
    Q_PROPERTY(QVariantList options READ options CONSTANT FINAL)
public:
    static constexpr int kMaxChosen = 6;

    explicit InterestViewController(std::shared_ptr<UserPrivacy> privacy, QObject* parent = nullptr);
    QUrl viewUrl() const override
    {
        return QUrl(QStringLiteral("qrc:/Yarrowlet/profile/InterestView.qml"));
    }
    void viewDidLoad() override;
    void rightItemTapped() override { pop(); }

    QVariantList selected() const;
    QVariantList options() const;

    // A tag of the list: chosen unless it already is; with six chosen, the last one gives way.
    Q_INVOKABLE void addMark(const QString& id);
    // A close mark in the strip.
    Q_INVOKABLE void removeMark(const QString& id);

signals:
    void selectionChanged();

private:
    void store();

    std::shared_ptr<UserPrivacy> m_privacy;
    QJsonArray m_selected;
};

// The industry picker: exactly one industry, written into the working record at each tap.
class IndustryViewController : public BaseViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
    Q_PROPERTY(QVariantList selected READ selected NOTIFY selectionChanged FINAL)
    Q_PROPERTY(QVariantList options READ options CONSTANT FINAL)
public:
    explicit IndustryViewController(std::shared_ptr<UserPrivacy> privacy, QObject* parent = nullptr);
    QUrl viewUrl() const override
    {
        return QUrl(QStringLiteral("qrc:/Yarrowlet/profile/IndustryView.qml"));
    }
    void viewDidLoad() override;
    void rightItemTapped() override { pop(); }

    QVariantList selected() const;
    QVariantList options() const;

    Q_INVOKABLE void addMark(const QString& id);

signals:
    void selectionChanged();

private:
    std::shared_ptr<UserPrivacy> m_privacy;
    QJsonArray m_selected;
};

// Option objects as maps the views read: {id (text), title, color}.
QVariantList tagOptionMaps(const QJsonArray& options);
