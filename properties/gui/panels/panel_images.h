// The image list the CSS property panels take their button glyphs from, by
// index: 6 pick a colour, 12 choose a picture, 13 remove it, 14 the
// background generator, 34 open panel (minimise), 35 collapsed panel
// (maximise). Owners may hand their own list; DefaultPanelImages draws one.
#pragma once
#include <QIcon>
#include <vector>

namespace vlm::props {

using PanelImages = std::vector<QIcon>;

inline constexpr int kImagePickColor = 6;
inline constexpr int kImageChooseImage = 12;
inline constexpr int kImageRemoveImage = 13;
inline constexpr int kImageGenerator = 14;
inline constexpr int kImagePanelOpen = 34;
inline constexpr int kImagePanelClosed = 35;

const PanelImages& DefaultPanelImages();
// The icon at index, or an empty one when the list has none there.
QIcon PanelImage(const PanelImages* images, int index);

}  // namespace vlm::props
