/*
 * Pins the bytes that the writer produces against bytes spelled out by hand, and then reads them
 * back. Comparing with independent bytes matters, since a writer and reader sharing the same
 * mistake would still agree with each other.
 */
#include "realtime/Datagram.h"
#include "realtime/wire/BufferReader.h"
#include "realtime/wire/BufferWriter.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

using namespace Datagram;
using namespace Halvik::Realtime;

namespace {

Bytes Written(const BufferWriter& writer)
{
    return {writer.Written().begin(), writer.Written().end()};
}

TEST(Buffers, ValuesHaveTheirWireFormsAndComeBack)
{
    BufferWriter writer(128);
    writer.AppendBool(true).AppendSbyte(-3).AppendChar(u'س').AppendShort(-2).AppendInt(-2).AppendUlong(0x0102);
    writer.AppendFloat(1).AppendString("").AppendString("سر").AppendQuaternion(glm::quat(1, 0, 0, -2));
    // Numbers are little-endian: 0x0102 becomes 2, 1 and six zeros. A string's leading byte counts
    // UTF-8 bytes, so two Arabic letters give 4. The quaternion is written x, y, z, w, although
    // its constructor takes w first.
    const Bytes expected = Of(1, -3, 0x33, 0x06, 0xFE, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 2, 1, Bytes(6), 0, 0, 0x80, 0x3F,
                              0, 4, 0xD8, 0xB3, 0xD8, 0xB1, Bytes(8), 0, 0, 0, 0xC0, 0, 0, 0x80, 0x3F);
    EXPECT_EQ(Written(writer), expected);

    BufferReader reader(expected);
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_EQ(reader.ReadSbyte(), -3);
    EXPECT_EQ(reader.ReadChar(), u'س');
    EXPECT_EQ(reader.ReadUshort(), 65534);
    EXPECT_EQ(reader.ReadInt(), -2);
    EXPECT_EQ(reader.ReadLong(), 0x0102);
    EXPECT_EQ(reader.ReadFloat(), 1);
    EXPECT_EQ(reader.ReadString(), "");
    EXPECT_EQ(reader.ReadString(), "سر");
    EXPECT_EQ(reader.ReadQuaternion(), glm::quat(1, 0, 0, -2));
    EXPECT_EQ(reader.Remaining(), 0);
}

TEST(Buffers, CompressedFormsRoundHalfToEvenAndSaturate)
{
    BufferWriter writer(14);
    // Values are scaled, then rounded: 0.5 goes to 0, 1.5 to 2, 100.5 to 100 and 267.5 to 268. The
    // two huge ones stop at the 16-bit limits. Seven shorts fill the 14 bytes exactly.
    writer.AppendVector3({0.125f, 0.375f, -0.375f}, 4).AppendQuaternion(glm::quat(-1e9f, 1.005f, 2.675f, 1e9f), 100);
    EXPECT_EQ(Written(writer), Of(Little(2, 0), Little(2, 2), Little(2, -2), Little(2, 100), Little(2, 268),
                                  Little(2, INT16_MAX), Little(2, INT16_MIN)));

    BufferReader reader(writer.Written());
    EXPECT_EQ(reader.ReadVector3(4), glm::vec3(0, 0.5f, -0.5f));
    EXPECT_EQ(reader.ReadQuaternion(100), glm::quat(-327.68f, 1, 2.68f, 327.67f));
}

TEST(Buffers, AnOverrunIsRefusedWhole)
{
    BufferWriter writer(12);
    writer.AppendInt(1).AppendInt(2);
    // Four bytes are left, while the vector needs 8 and the text 5. The last append asks for more
    // than its source holds. That another int still fits proves none of them wrote a part.
    EXPECT_THROW(writer.AppendVector2({1, 2}), std::out_of_range);
    EXPECT_THROW(writer.AppendString("four"), std::out_of_range);
    EXPECT_THROW(writer.AppendBytes(Bytes(1), 2), std::out_of_range);
    EXPECT_EQ(writer.AppendInt(3).Length(), 12);

    BufferReader reader(writer.Bytes().first(6));
    reader.ReadInt();
    EXPECT_THROW(reader.ReadInt(), std::out_of_range);
    EXPECT_EQ(reader.Posision(), 4);
    // The next byte, 2, announces two characters, but one byte remains.
    EXPECT_THROW(reader.ReadString(), std::out_of_range);
}

TEST(Buffers, TextsStayValidUtf8)
{
    BufferWriter writer(512);
    // The text is 256 bytes, one more than a length byte can state. Cutting at 255 would split the
    // last letter, so it is dropped whole.
    BufferReader reader(writer.AppendString(std::string(254, 'a') + "س").Written());
    EXPECT_EQ(reader.ReadString(), std::string(254, 'a'));

    const Bytes broken = Of(4, 'a', 0xFF, 'b', 0xD8);
    EXPECT_EQ(reader.Reset(broken).ReadString(), "a\uFFFDb\uFFFD");
}

} // namespace
