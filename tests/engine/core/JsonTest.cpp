/*
 * Sends a nested record through ToJson and FromJson to fix the order of fields, the treatment of
 * absent values and the refusal of bad text. Board brings together what a field can be: inherited,
 * a list, optional, a shared pointer, an enum and a nested record.
 */
#include "engine/core/JsonRecord.h"
#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <memory>

namespace ox
{
namespace
{
enum class Mood
{
    Calm,
    Angry
};

struct Envelope
{
    int code = 0;
    std::optional<std::string> msg;
    OX_JSON_FIELDS(code, msg)
};

struct Piece
{
    // Neither 0 nor empty, so a freshly made Piece can be told from a zeroed one in the output.
    int id = -1;
    Vec2 pos{0};
    OX_JSON_FIELDS(id, pos)
};

struct Board : Envelope
{
    // Parentheses make three zeros; braces would make a single element of value 3.
    std::vector<int> deck = std::vector<int>(3);
    std::optional<std::vector<Piece>> pieces;
    std::shared_ptr<Piece> king;
    Mood mood = Mood::Calm;
    bool won = false;
    OX_JSON_FIELDS_AFTER(Envelope, deck, pieces, king, mood, won)
};
} // namespace

TEST(JsonRecord, WritesFieldsInOrderAndAbsentOnesAsFresh)
{
    // Inherited fields come first. An empty optional or null pointer is written as a default value
    // of its type, not as null, and an enum as its number.
    EXPECT_EQ(ToJson(Board()), R"({"code":0,"msg":"","deck":[0,0,0],"pieces":[],)"
                               R"("king":{"id":-1,"pos":{"x":0,"y":0}},"mood":0,"won":false})");
}

TEST(JsonRecord, ReadsBackWhatItWrote)
{
    const std::string text =
        R"({"code":200,"msg":"\"한\"\n","deck":[4],"pieces":[{"id":1,"pos":{"x":0.1,"y":-657.5}}],)"
        R"("king":{"id":2,"pos":{"x":3,"y":4}},"mood":1,"won":true})";
    const Board board = FromJson<Board>(text).value();
    EXPECT_EQ(board.msg, "\"한\"\n");
    EXPECT_EQ(board.pieces.value().at(0).pos, Vec2(0.1f, -657.5f));
    EXPECT_EQ(ToJson(board), text);
}

TEST(JsonRecord, KeepsWhatTheTextDoesNotCarry)
{
    // 7.0 is whole and so fits an int. Names are case-sensitive, unknown ones are skipped, and
    // null leaves a field as it was.
    const Board board = FromJson<Board>(R"({"code":7.0,"Won":true,"other":[{}],"deck":null,"king":null})").value();
    EXPECT_EQ(board.code, 7);
    EXPECT_EQ(board.deck.size(), 3u);
    EXPECT_FALSE(board.won || board.msg || board.pieces || board.king);
}

TEST(JsonRecord, AnUnreadableTextChangesNothing)
{
    // Several of these carry a good "code" before the fault, so nothing may be stored until the
    // whole text has been read. The last nests 100,000 deep inside an unknown field and must fail
    // without exhausting the stack.
    const std::string texts[] = {"",
                                 "null",
                                 "[]",
                                 "<html>",
                                 R"({"code":1} x)",
                                 R"({"code":1,"deck":["a"]})",
                                 R"({"code":2147483648})",
                                 R"({"code":1.5})",
                                 R"({"code":1,"king":{"pos":{"x":1e300}}})",
                                 R"({"other":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"};
    for (const std::string& text : texts)
    {
        Board board;
        EXPECT_FALSE(FromJsonOverwrite(text, board)) << text.substr(0, 60);
        EXPECT_EQ(board.code, 0);
    }
}

TEST(Json, AlwaysWritesValidText)
{
    // JSON has no NaN, so it is written as 0, and a broken byte becomes U+FFFD.
    EXPECT_EQ(Json(Json::Array{NAN, "a\xFF"}).Dump(), "[0,\"a\uFFFD\"]");
}
} // namespace ox
