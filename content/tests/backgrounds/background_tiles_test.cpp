#include <gtest/gtest.h>

#include <vector>

#include "content/core/backgrounds/background_tiles.h"
#include "document/core/document.h"

namespace vlm {
namespace {

std::vector<int> Xs(const std::vector<BackgroundTile>& tiles) {
  std::vector<int> xs;
  for (const BackgroundTile& t : tiles) xs.push_back(t.x - t.sourceX);  // where the whole tile would start
  return xs;
}

TEST(BackgroundTiles, CssPlacementInARectangle) {
  // A 10-pixel picture, not repeated, centred in 25 pixels starts at 7.
  auto tiles = BackgroundPictureTiles(1, 0, {0, 0, 25, 25}, 10, 10, 0, 0);
  ASSERT_EQ(tiles.size(), 1u);
  EXPECT_EQ(tiles[0], (BackgroundTile{7, 7, 10, 10, 0, 0}));
  // "bottom right": the lower right corners meet.
  tiles = BackgroundPictureTiles(1, 11, {5, 5, 25, 20}, 10, 10, 0, 0);
  EXPECT_EQ(tiles[0], (BackgroundTile{20, 15, 10, 10, 0, 0}));
  // A centred repeated 100-pixel picture: from -25 with three tiles in 250,
  // from -5 in 290; the first tile is cut at the left edge.
  tiles = BackgroundPictureTiles(2, 0, {0, 0, 250, 100}, 100, 100, 0, 0);
  EXPECT_EQ(Xs(tiles), (std::vector<int>{-25, 75, 175}));
  EXPECT_EQ(tiles[0], (BackgroundTile{0, 0, 75, 100, 25, 0}));
  EXPECT_EQ(Xs(BackgroundPictureTiles(2, 0, {0, 0, 290, 100}, 100, 100, 0, 0)), (std::vector<int>{-5, 95, 195}));
  // repeat-x at the bottom: one row on the lower edge; repeat-y at the right.
  tiles = BackgroundPictureTiles(2, 2, {0, 0, 30, 50}, 10, 10, 0, 0);
  EXPECT_EQ(Xs(tiles), (std::vector<int>{0, 10, 20}));
  for (const BackgroundTile& t : tiles) EXPECT_EQ(t.y, 40);
  tiles = BackgroundPictureTiles(3, 4, {0, 0, 50, 30}, 10, 10, 0, 0);
  for (const BackgroundTile& t : tiles) EXPECT_EQ(t.x, 40);
  // A picture larger than the rectangle shows the part its position selects.
  tiles = BackgroundPictureTiles(0, 11, {0, 0, 20, 20}, 50, 50, 0, 0);
  ASSERT_EQ(tiles.size(), 1u);
  EXPECT_EQ(tiles[0], (BackgroundTile{0, 0, 20, 20, 30, 30}));
  // Scrolling by 10 moves every tile 10 up.
  const auto still = BackgroundPictureTiles(0, 5, {0, 0, 40, 40}, 16, 16, 0, 0);
  const auto scrolled = BackgroundPictureTiles(0, 5, {0, 0, 40, 40}, 16, 16, 0, 10);
  for (size_t i = 0; i < still.size(); ++i)
    EXPECT_EQ(scrolled[i].y - scrolled[i].sourceY, still[i].y - still[i].sourceY - 10);
  EXPECT_EQ(scrolled.back().y + scrolled.back().height, 40) << "the scrolled pattern still reaches the bottom";
  // The shifted form moves left and leaves the left edge to the caller.
  tiles = BackgroundPictureTilesShifted(0, 5, {0, 0, 40, 10}, 16, 10, 0, 0, 4);
  EXPECT_EQ(tiles[0], (BackgroundTile{-4, 0, 16, 10, 0, 0}));
  // Nothing to draw, and no division by zero.
  EXPECT_TRUE(BackgroundPictureTiles(0, 0, {0, 0, 100, 100}, 0, 0, 0, 0).empty());
  EXPECT_TRUE(BackgroundPictureTiles(0, 0, {0, 0, 0, 100}, 10, 10, 0, 0).empty());
}

TEST(BackgroundTiles, BackgroundObject) {
  EXPECT_EQ(BackgroundTileOffset(9, 0, 300, 40, 0), -21);
  EXPECT_EQ(BackgroundTileOffset(9, 0, 300, 40, 500), ((500 - 40) / 2 % 40) - 40 - 2);
  EXPECT_EQ(BackgroundTileOffset(9, 3, 300, 40, 200), 300 / 2 - 200 / 2 + 19);
  EXPECT_EQ(BackgroundTileOffset(8, 0, 300, 40, 0), (300 % 40) - 40 + 17);
  EXPECT_EQ(BackgroundTileOffset(8, 3, 300, 40, 0), -17);
  EXPECT_EQ(BackgroundTileOffset(5, 0, 300, 40, 0), 0);
  EXPECT_EQ(BackgroundTileOffset(9, 0, 300, 0, 0), 0);

  // The same inputs draw the same tiles whatever was drawn before.
  const auto first = DrawBackgroundObject(richdoc::kBackgroundTiled, 0, 5, 300, 100, 40, 40, true, 0, 0);
  DrawBackgroundObject(richdoc::kBackgroundTiled, 0, 9, 300, 100, 40, 40, true, 0, 0);
  const auto again = DrawBackgroundObject(richdoc::kBackgroundTiled, 0, 5, 300, 100, 40, 40, true, 0, 0);
  EXPECT_EQ(first.tiles, again.tiles);
  EXPECT_FALSE(first.fill) << "an opaque tiled picture covers the area";
  EXPECT_EQ(first.tiles.front(), (BackgroundTile{0, 0, 40, 40, 0, 0}));

  const auto centred = DrawBackgroundObject(richdoc::kBackgroundTiled, 0, 9, 300, 100, 40, 40, true, 0, 0);
  EXPECT_EQ(centred.tiles.front().x - centred.tiles.front().sourceX, -21);
  const auto row = DrawBackgroundObject(richdoc::kBackgroundTiledScrolled, 2, 7, 100, 50, 40, 10, true, 0, 0);
  EXPECT_TRUE(row.fill) << "a single row leaves the rest to the colour";
  for (const BackgroundTile& t : row.tiles) EXPECT_EQ(t.y, 40);
  const auto column = DrawBackgroundObject(richdoc::kBackgroundTiled, 3, 4, 100, 50, 10, 20, false, 0, 0);
  for (const BackgroundTile& t : column.tiles) EXPECT_EQ(t.x, 90);
  const auto scrolled = DrawBackgroundObject(richdoc::kBackgroundTiledScrolled, 0, 5, 40, 40, 40, 40, true, 0, 10);
  EXPECT_EQ(scrolled.tiles.front(), (BackgroundTile{0, 0, 40, 30, 0, 10}));
  const auto centredStyle = DrawBackgroundObject(richdoc::kBackgroundCentered, 1, 0, 100, 100, 10, 10, true, 0, 0);
  EXPECT_TRUE(centredStyle.fill);
  EXPECT_EQ(centredStyle.tiles, (std::vector<BackgroundTile>{{45, 45, 10, 10, 0, 0}}));
  const auto empty = DrawBackgroundObject(richdoc::kBackgroundTiled, 0, 5, 100, 100, 0, 0, true, 0, 0);
  EXPECT_TRUE(empty.fill);
  EXPECT_TRUE(empty.tiles.empty());
}

TEST(BackgroundTiles, ParagraphPictures) {
  // repeat-x: one row of tiles at the top.
  auto tiles = TileBackgroundPicture("color:red;background: url(../images/p.png) repeat-x;", {10, 10, 95, 50}, 20, 8);
  EXPECT_EQ(tiles.size(), 5u);
  for (const BackgroundTile& t : tiles) EXPECT_EQ(t.y, 10);
  EXPECT_EQ(tiles.back(), (BackgroundTile{90, 10, 15, 8, 0, 0}));
  // no-repeat bottom right: one tile in the corner.
  tiles = TileBackgroundPicture("background: url(p.png) no-repeat bottom right;", {0, 0, 50, 40}, 20, 10);
  EXPECT_EQ(tiles, (std::vector<BackgroundTile>{{30, 30, 20, 10, 0, 0}}));
  // Repeated from the top centre: the first column is cut at the left edge.
  tiles = TileBackgroundPicture("background: url(p.png) top center;", {0, 0, 50, 10}, 20, 10);
  EXPECT_EQ(Xs(tiles), (std::vector<int>{-5, 15, 35}));
  EXPECT_TRUE(TileBackgroundPicture("background: url(p.png);", {0, 0, 50, 10}, 0, 0).empty());
}

}  // namespace
}  // namespace vlm
