#pragma once

/// Inside a record, lists the fields that travel as JSON, in order. Each key is the field's name.
/// JsonRecord.h reads and writes such records.
///
///     struct CardModel
///     {
///         int unitId = 0;
///         std::vector<int> levels;
///         OX_JSON_FIELDS(unitId, levels)
///     };
#define OX_JSON_FIELDS(...)                                                                                            \
    void VisitJsonFields(auto&& visit)                                                                                 \
    {                                                                                                                  \
        visit(#__VA_ARGS__, __VA_ARGS__);                                                                              \
    }

/// The same for a derived record. The fields of its base come first.
#define OX_JSON_FIELDS_AFTER(Base, ...)                                                                                \
    void VisitJsonFields(auto&& visit)                                                                                 \
    {                                                                                                                  \
        Base::VisitJsonFields(visit);                                                                                  \
        visit(#__VA_ARGS__, __VA_ARGS__);                                                                              \
    }
