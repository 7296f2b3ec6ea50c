/*
 * Reads XML documents into records and indexes them by ID. `Load` takes the table's own file and
 * `Add` a given text; both go through `Read`, which makes a record of each element with the tag.
 * `_records` owns the records and `_byId` only points at them, so a pointer from `Find` holds
 * until `Unload`.
 */
#include "foundations/data/RecordTable.h"

#include "engine/core/ContentError.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Content.h"
#include "foundations/data/XmlFields.h"

namespace ox
{

RecordTable::RecordTable(std::string_view fileName, std::string_view tag, Factory make)
    : _path(Format("Datas/{0}.xml", fileName)), _tag(tag), _make(make)
{
}

bool RecordTable::Load()
{
    // Added records block a load, which would otherwise drop them in `Unload`.
    if (_hasAddedRecords || _folder == Content::root())
        return false;
    Unload();
    Read(Content::ReadXml(_path));
    // Noted last, so a read that throws does not mark the table as loaded.
    _folder = Content::root();
    return true;
}

void RecordTable::Add(std::string_view xml)
{
    Read(XmlDocument::Parse(xml, _path));
    _hasAddedRecords = true;
}

void RecordTable::Unload()
{
    _byId.clear();
    _records.clear();
    _documents.clear();
    _folder.clear();
    _hasAddedRecords = false;
}

const ResourceRecord* RecordTable::Find(int id) const
{
    const auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : found->second;
}

const ResourceRecord* RecordTable::FindParent(XmlElement element) const
{
    const int id = Utility::GetAttributeInt(element, "Inherit");
    // Sees only records already added, so while a file is being read a parent must stand before
    // its heirs.
    return id > 0 ? Find(id) : nullptr;
}

void RecordTable::Read(XmlDocument document)
{
    const XmlElement root = _documents.emplace_back(std::move(document)).root();
    // The root is tested by itself, so a single record needs no element around it.
    if (root.name() == _tag)
        ReadRecord(root);
    for (const XmlElement element : root.Descendants(_tag))
        ReadRecord(element);
    Log::Info("[Resource{}] Loaded {} datas.", _tag, _records.size());
}

void RecordTable::ReadRecord(XmlElement element)
{
    std::unique_ptr<ResourceRecord> record = _make();
    try
    {
        record->Init(element);
    }
    catch (const ContentError& error)
    {
        // Put together before `Unload`, which drops the document that the element comes from. One
        // bad record empties the whole table, including what earlier calls added.
        const std::string cause = Format("{0} {1}: {2}", _tag, element.Attribute("ID").value_or("-1"), error.cause);
        Unload();
        throw ContentError(error.file, error.line, cause);
    }

    // The first record with an ID stays; a later one is freed on return.
    if (_byId.emplace(record->id, record.get()).second)
        _records.push_back(std::move(record));
    else
        Log::Warning("[Resource{}] Already contains key = {}", _tag, record->id);
}

} // namespace ox
