#pragma once

#include "foundations/data/ResourceRecord.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ox
{

/// The records of one data file, by id and in file order. `ResourceBase` gives them their type.
class RecordTable
{
public:
    using Records = std::vector<std::unique_ptr<const ResourceRecord>>;
    using Factory = std::unique_ptr<ResourceRecord> (*)();

    /// The records are the elements named `tag` in Datas/<fileName>.xml.
    RecordTable(std::string_view fileName, std::string_view tag, Factory make);

    /// Reads the packaged file. False, with nothing read, when the table already holds that of the present content
    /// folder or was given records by `Add`.
    bool Load();
    /// Adds the records of an XML text. They stay until `Unload`.
    void Add(std::string_view xml);
    void Unload();

    const ResourceRecord* Find(int id) const;
    /// The record that the element's "Inherit" names, if it has been read.
    const ResourceRecord* FindParent(XmlElement element) const;
    const Records& records() const { return _records; }

private:
    void Read(XmlDocument document);
    void ReadRecord(XmlElement element);

    std::string _path;
    std::string _tag;
    Factory _make;

    Records _records;
    std::unordered_map<int, const ResourceRecord*> _byId;
    /// Kept for the records that inherit from an earlier one's element.
    std::vector<XmlDocument> _documents;
    /// The content folder that the records came from.
    std::string _folder;
    bool _hasAddedRecords = false;
};

} // namespace ox
