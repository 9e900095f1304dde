#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

// The photo album: saves an image and answers, on a later turn of the main loop, whether it was
// saved. The album names the file itself; nothing from outside chooses a name or a folder.
// Desktop: a PNG in the user's Pictures folder, under "Yarrowlet" ($YARROWLET_HOME/Pictures when
// that is set). Tests install a recording album.
class PhotoAlbum
{
public:
    // An empty text when saved, else what went wrong.
    using Completion = std::function<void(const QString& error)>;

    virtual ~PhotoAlbum() = default;
    virtual void save(const QImage& image, Completion completion);

    // The folder the desktop album writes to.
    static QString folder();

    static PhotoAlbum* shared();
    // Installs an album (tests); nullptr returns to the desktop one.
    static void setShared(std::shared_ptr<PhotoAlbum> album);
};
