#pragma once

#include <QImage>
#include <QString>

// The images that feed rows show, for the share road: a share sends the cover the row shows,
// which is the downloaded cover once it is in the list images' disk cache, else the
// "default_cover" placeholder.
namespace CoverImages {

// The cover at `url` as the list images' cache holds it; a null image when it is not there
// (yet), cannot be decoded or is unreasonably large.
QImage cached(const QString& url);

// The cached cover, or the placeholder in its place.
QImage shown(const QString& url);

// "default_cover", 200 x 146 pixels.
QImage placeholder();

} // namespace CoverImages
