#include "base/files.h"

#include <gtest/gtest.h>

#include <windows.h>

TEST(Files, ReadRefusesAFileLargerThanAsked) {
  const base::Text path = "base_files_test.bin";
  ASSERT_TRUE(base::write_file(path, base::Bytes(100, 7)));
  base::Bytes out{1};
  EXPECT_FALSE(base::read_file(path, out, 99));
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(base::read_file(path, out, 100));
  EXPECT_EQ(out, base::Bytes(100, 7));
  DeleteFileA(path.c_str());
}
