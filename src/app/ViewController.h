#pragma once

#include "ui/BaseViewController.h"

// The first screen: only the boot image for the screen size, until the tab shell replaces it.
class ViewController : public BaseViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
    Q_PROPERTY(QString bootImage READ bootImage CONSTANT FINAL)
public:
    explicit ViewController(QObject* parent = nullptr);

    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Yarrowlet/app/BootView.qml")); }
    void viewDidLoad() override;

    // The artwork name chosen when the view loaded (null for an unusual screen size).
    QString bootImage() const { return m_bootImage; }

private:
    QString m_bootImage;
};
