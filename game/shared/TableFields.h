// Checked reads of one object's fields in a content table (the rescue levels, the stunt
// tracks): a field that is missing or of the wrong kind throws the table's own `Error` as
// `prefix` field "name": problem.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/data/json.h"

// `Error` must be constructible from a `std::string`.
template <class Error>
class TableFields {
public:
    // The object is kept by reference and must outlive this reader; the prefix is copied in.
    TableFields(const engine::Json& object, std::string prefix) : object_(object), prefix_(std::move(prefix)) {}

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        FailAt("field \"" + field + "\"", problem);
    }
    // The prefix goes in unchanged and brings its own separator: with prefix "level 3: ", a
    // missing "time" reads `level 3: field "time": missing`.
    [[noreturn]] void FailAt(const std::string& where, const std::string& problem) const {
        throw Error(prefix_ + where + ": " + problem);
    }

    // Lets a caller test for an optional field first, since the readers below throw when it is
    // absent.
    bool Has(const std::string& field) const { return object_.contains(field); }

    const engine::Json& Field(const std::string& field) const {
        auto it = object_.find(field);
        if (it == object_.end()) Fail(field, "missing");
        return *it;
    }

    double Number(const std::string& field) const {
        const engine::Json& v = Field(field);
        if (!v.is_number()) Fail(field, "a number is expected");
        return v.template get<double>();
    }

    std::string Text(const std::string& field) const {
        const engine::Json& v = Field(field);
        if (!v.is_string()) Fail(field, "a text is expected");
        return v.template get<std::string>();
    }

    // Returns a reference into the table's JSON, not a copy, so it lives only as long as the
    // table.
    const engine::Json& Array(const std::string& field) const {
        const engine::Json& v = Field(field);
        if (!v.is_array()) Fail(field, "a list is expected");
        return v;
    }

    engine::Vec3 Position(const engine::Json& v, const std::string& field) const {
        // The array and size tests come before the indexing. Exactly three entries pass: [1, 2]
        // and [1, 2, 3, 4] are both refused. `field` serves only the message.
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
            Fail(field, "a position is three numbers [x, y, z]");
        return {v[0].template get<double>(), v[1].template get<double>(), v[2].template get<double>()};
    }

    // A point: its "position" and, when given, its "heading" in degrees.
    template <class Point>
    Point ReadPoint(const engine::Json& v, const std::string& field, const std::string& without_position) const {
        // `without_position` is the caller's own wording, used both for a value that is no object
        // and for one lacking the key.
        if (!v.is_object() || !v.contains("position")) Fail(field, without_position);
        Point p;
        p.position = Position(v["position"], field);
        // Without a heading the point keeps what its type initialises, so `Point` needs a default
        // there.
        if (v.contains("heading")) {
            if (!v["heading"].is_number()) Fail(field, "the heading is a number of degrees");
            p.heading = v["heading"].template get<double>();
        }
        return p;
    }

private:
    const engine::Json& object_;
    std::string prefix_;
};
