/*
 * Parses small documents and checks what can be read from them and where faults are reported.
 */
#include "engine/core/Xml.h"
#include "engine/core/ContentError.h"

#include <gtest/gtest.h>

namespace ox
{
TEST(Xml, KeepsFileOrderAndSkipsComments)
{
    const XmlDocument document = XmlDocument::Parse(R"(<?xml version="1.0"?>
        <Unit z="1" a="&lt;">
          <!-- note -->
          <Name>a<b>b</b><!-- c --><![CDATA[<d>]]></Name>
          <Group><Name> </Name></Group>
        </Unit>)",
                                                    "Units.xml");
    const XmlElement unit = document.root();

    EXPECT_EQ(unit.attributes().at(0).name, "z");
    EXPECT_EQ(unit.Attribute("a"), "<");
    EXPECT_EQ(unit.children().size(), 2u);
    // Text joins that of nested elements and CDATA and leaves comments out.
    EXPECT_EQ(unit.Child("Name").text(), "ab<d>");
    EXPECT_EQ(unit.Descendants("Name").at(1).text(), " ");
    EXPECT_EQ(unit.Child("Group").line(), 5);
    // A missing child is an empty element that can be asked further, so lookups chain without
    // checks.
    EXPECT_FALSE(unit.Child("Missing").Child("Deeper"));
}

TEST(Xml, NamesFileAndLineOfAFault)
{
    for (const char* text : {"<a>\n<b></c>\n</a>", "<a>\n<b x='1' x='2'/></a>", "<a/>\n<a/>"})
    {
        try
        {
            XmlDocument::Parse(text, "Broken.xml");
            ADD_FAILURE() << text;
        }
        catch (const ContentError& error)
        {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("Broken.xml:2: ")) << error.what();
        }
    }
}
} // namespace ox
