#pragma once

#include <QImage>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The desktop's photo library: a pop-up over the window that lists the folders and pictures
// (PNG, JPEG, BMP, GIF, WebP) of a folder, starting in the Pictures folder. A picked file is read
// as an image (at most 20 MB on disk and 64 MB decoded) and handed back; "取消" hands back a
// null image. It deletes itself after answering.
class DesktopImageChooser : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pop-ups are made in C++; a view gets its pop-up as `controller`.")
    Q_PROPERTY(QString viewUrl READ viewUrl CONSTANT FINAL)
    Q_PROPERTY(QString folder READ folder NOTIFY folderChanged FINAL)
    // Folder names (ending in "/") first, then picture file names.
    Q_PROPERTY(QStringList entries READ entries NOTIFY folderChanged FINAL)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged FINAL)
public:
    using Completion = std::function<void(const QImage& image)>;

    static DesktopImageChooser* show(Completion completion);
    // The folder the chooser starts in: $YARROWLET_PICTURES, else the Pictures folder, else home.
    static QString startFolder();
    // Reads a picture file within the size limits; a null image otherwise.
    static QImage readImage(const QString& path);

    explicit DesktopImageChooser(Completion completion, QObject* parent = nullptr);

    QString viewUrl() const;
    QString folder() const { return m_folder; }
    QStringList entries() const { return m_entries; }
    QString error() const { return m_error; }

    Q_INVOKABLE void open(int index);
    Q_INVOKABLE void up();
    // A typed path: a folder is entered, a picture file is picked.
    Q_INVOKABLE void openPath(const QString& path);
    Q_INVOKABLE void cancel();

signals:
    void folderChanged();
    void errorChanged();

private:
    void setFolder(const QString& folder);
    void setError(const QString& error);
    void finish(const QImage& image);

    Completion m_completion;
    QString m_folder;
    QStringList m_entries;
    QString m_error;
    bool m_done = false;
};
