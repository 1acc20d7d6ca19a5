#include "maker/page/picture_strip.h"

#include <gtest/gtest.h>

#include "drawing/second/brush.h"
#include "maker/page/canvas_pixels.h"
#include "page_env.h"

namespace {

// A strip whose every 75-pixel column band k has its own colour (green 20 k, blue k).
uint32_t band(int k) {
  return 0xFF000000u | (k * 20 << 8) | k;
}
base::Bytes strip(int32_t width, int32_t height) {
  second::Gp2Graphics canvas;
  canvas.CreateCanvas(width, height);
  for (int k = 0; k * 75 < width; ++k) {
    second::Gp2SolidBrush brush;
    brush.Create(band(k));
    canvas.FillRectangle(&brush, static_cast<float>(k * 75), 0, 75, static_cast<float>(height));
  }
  return page::encode_canvas_png(canvas);
}

TEST(PictureStrip, TwelveCellsOfTheBatteryStrip) {
  page::PictureStrip cutter;
  std::vector<page::Gp2Image> out;
  cutter.cut(strip(900, 31), 75, 31, out);
  ASSERT_EQ(out.size(), 12u);
  ASSERT_EQ(cutter.cells().size(), 12u);
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(out[k].GetWidth(), 75);
    EXPECT_EQ(out[k].GetHeight(), 31);
    EXPECT_EQ(out[k].GetPixelFormat(), PixelFormat32bppPARGB);
    EXPECT_EQ(out[k].GetPixel(0, 0), band(k)) << k;  // cell k from x = 75 k; the last from 825
    EXPECT_EQ(out[k].GetPixel(74, 30), band(k)) << k;
  }
}

TEST(PictureStrip, PartCellsAreDropped) {
  page::PictureStrip cutter;
  std::vector<page::Gp2Image> out;
  cutter.cut(strip(80, 62), 75, 31, out);  // one cell per row; 5 pixels never used
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[1].GetPixel(74, 0), band(0));

  cutter.cut(strip(80, 62), 81, 31, out);  // a cell larger than the strip
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(cutter.cells().empty());
}

TEST(PictureStrip, SecondCutReplacesTheFirst) {
  page::PictureStrip cutter;
  std::vector<page::Gp2Image> out;
  cutter.cut(strip(900, 31), 75, 31, out);
  cutter.cut(strip(150, 31), 75, 31, out);
  EXPECT_EQ(out.size(), 2u);
  EXPECT_EQ(cutter.cells().size(), 2u);

  cutter.cut(base::bytesOf("damaged"), 75, 31, out);  // no picture: no cells
  EXPECT_TRUE(out.empty());
}

TEST(PictureStrip, CellsAsPng) {
  page::PictureStrip cutter;
  std::vector<base::Bytes> out;
  cutter.cut_to_png(strip(900, 31), 75, 31, out);
  ASSERT_EQ(out.size(), 12u);
  pagetest::Picture last(out[11]);
  EXPECT_EQ(last.width, 75);
  EXPECT_EQ(last.height, 31);
  EXPECT_EQ(last.rgb(10, 10), band(11) & 0xFFFFFF);
  cutter.cut_to_png(strip(900, 31), 900, 32, out);
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(cutter.cellPngs().empty());
}

TEST(PictureStrip, HandleEncoders) {
  EXPECT_TRUE(page::encode_bitmap_handle(nullptr, drawing::kPngFormat).empty());
  EXPECT_TRUE(page::encode_icon_handle(nullptr, drawing::kPngFormat).empty());
  second::Gp2Graphics canvas;
  canvas.CreateCanvas(20, 10);
  page::fill_canvas(canvas, 0xFF336699);
  pagetest::Picture picture(page::encode_bitmap_handle(canvas.GetCanvasBitmap(), drawing::kPngFormat));
  EXPECT_EQ(picture.width, 20);
  EXPECT_EQ(picture.rgb(5, 5), 0x336699u);
}

TEST(PictureStrip, BuiltInBatteryStrips) {
  EXPECT_EQ(page::stripCellsA.size(), 12u);
  EXPECT_EQ(page::stripCellsB.size(), 12u);
}

}  // namespace
