// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_buffer.h"

#include <cstring>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

// The load reads into the room it made for the file's size and relies on
// the bytes staying where they are; a file that grew meanwhile moves them.
TEST(TextBuffer, GrowsInPlaceWithinItsRoomAndKeepsEveryByteBeyondIt)
{
    TextBuffer text = TextBuffer::withRoom(8);
    const char* const room = text.data();
    std::memcpy(text.grow(5), "abcde", 5);
    std::memcpy(text.grow(3), "fgh", 3);
    EXPECT_EQ(text.data(), room);
    EXPECT_EQ(text, "abcdefgh");

    std::memcpy(text.grow(4), "ijkl", 4);
    EXPECT_EQ(text, "abcdefghijkl");
    EXPECT_GE(text.capacity(), 12u);

    text.truncate(3);
    text.append(std::string_view("\0\xFF", 2));
    EXPECT_EQ(text, std::string_view("abc\0\xFF", 5));
}

TEST(TextBuffer, AMovedTextLeavesAnEmptyOneBehind)
{
    TextBuffer first("some text");
    TextBuffer second = std::move(first);
    EXPECT_EQ(second, "some text");
    EXPECT_TRUE(first.empty());
    first.append("again");
    EXPECT_EQ(first, "again");
}

} // namespace
} // namespace quorvel
