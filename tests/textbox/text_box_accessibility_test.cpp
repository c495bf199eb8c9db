#include "box_fixture.h"

#include <QAccessible>
#include <gtest/gtest.h>

namespace quorvel::testing {
namespace {

using TextBoxAccessibility = BoxFixture;

TEST_F(TextBoxAccessibility, IsAnEditableTextWithNameTextCaretAndSelection)
{
    multi->setAccessibleName(QStringLiteral("Text before"));
    multi->setText("one\r\ntwo\x01");
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(multi);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->role(), QAccessible::EditableText);
    EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Text before"));
    EXPECT_EQ(box->text(QAccessible::Value), QStringLiteral("one\r\ntwo\u2401"));
    EXPECT_TRUE(box->state().editable);
    EXPECT_TRUE(box->state().multiLine);
    EXPECT_EQ(box->childCount(), 0);

    QAccessibleTextInterface* text = box->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 9); // one character per byte
    EXPECT_EQ(text->text(3, 7), QStringLiteral("\r\ntw"));

    press(multi, Qt::Key_Down);
    EXPECT_EQ(text->cursorPosition(), 5);
    press(multi, Qt::Key_End, Qt::ShiftModifier);
    ASSERT_EQ(text->selectionCount(), 1);
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    EXPECT_EQ(start, 5);
    EXPECT_EQ(end, 9);

    EXPECT_EQ(text->textAtOffset(6, QAccessible::LineBoundary, &start, &end),
              QStringLiteral("two\u2401"));
    EXPECT_EQ(start, 5);
    EXPECT_EQ(end, 9);
    EXPECT_EQ(text->textAtOffset(1, QAccessible::WordBoundary, &start, &end),
              QStringLiteral("one"));

    text->setCursorPosition(2);
    EXPECT_EQ(multi->caretPosition(), 2u);
    EXPECT_FALSE(multi->hasSelection());
    box->editableTextInterface()->insertText(2, QStringLiteral("\u20AC"));
    EXPECT_EQ(multi->text(), "on\x80"
                             "e\r\ntwo\x01");
}

TEST_F(TextBoxAccessibility, LargeTextsAreReadInRanges)
{
    AnsiText large(1 << 20, 'a');
    large[500000] = ' ';
    single->setText(large);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(single);
    ASSERT_NE(box, nullptr);
    QAccessibleTextInterface* text = box->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 1 << 20);
    EXPECT_LT(box->text(QAccessible::Value).size(), large.size());
    EXPECT_EQ(text->text(499999, 500002), QStringLiteral("a a"));
    int start = 0;
    int end = 0;
    const QString word = text->textAtOffset(500001, QAccessible::WordBoundary, &start, &end);
    EXPECT_EQ(start, 500001);
    EXPECT_LT(word.size(), 1 << 16);
}

} // namespace
} // namespace quorvel::testing
