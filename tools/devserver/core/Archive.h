// Records to and from JSON, by one `stored(io)` that names their fields. A wire record is kept as its bytes, a time
// as its count since 1970.
#pragma once

#include "engine/io/Files.h"
#include "protocol/Codec.h"

#include <json/json.h>

#include <sstream>

namespace devserver {

// Turns a value into JSON by the first branch of toJson() that fits its type. Nested records and
// lists call back into it, so a record only has to name its fields.
struct JsonWriter {
    Json::Value object{Json::objectValue};

    JsonWriter& operator()(const char* name, auto& value) {
        object[name] = toJson(value);
        return *this;
    }

    template <class T>
    static Json::Value toJson(T& value) {
        // Strings must be caught here, because they have begin() too and would otherwise become
        // lists of characters.
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (requires(JsonWriter & io) { value.stored(io); }) {
            JsonWriter writer;
            value.stored(writer);
            return writer.object;
        } else if constexpr (requires { value.time_since_epoch(); }) {
            // The unit is that of the time's own type: the start of 2 January 1970 in sys_seconds
            // is kept as 86400.
            return Json::Int64(value.time_since_epoch().count());
        } else if constexpr (requires { value.begin(); }) {
            Json::Value list(Json::arrayValue);
            for (auto& entry : value)
                list.append(toJson(entry));
            return list;
        } else {
            protocol::Body bytes;
            protocol::append(bytes, value);
            return toJson(bytes);
        }
    }
};

/// A missing field keeps its default, so that older files still load. One of the wrong type throws.
struct JsonReader {
    // Only referred to, so the JSON must outlive the reader.
    const Json::Value& object;

    JsonReader& operator()(const char* name, auto& value) {
        if (object.isMember(name))
            fromJson(object[name], value);
        return *this;
    }

    template <class T>
    static void fromJson(const Json::Value& json, T& value) {
        // bool is also an integral type, so it has to be picked out before the next branch.
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
            value = json.as<T>();
        } else if constexpr (std::is_integral_v<T>) {
            value = static_cast<T>(json.asInt64());
        } else if constexpr (requires(JsonReader & io) { value.stored(io); }) {
            JsonReader reader{json};
            value.stored(reader);
        } else if constexpr (requires { value.time_since_epoch(); }) {
            value = T(typename T::duration(json.asInt64()));
        } else if constexpr (requires { value.begin(); }) {
            // A container that can be resized takes the length of the JSON list. A fixed array
            // keeps its own: with six places, a list of four fills the first four and leaves the
            // other two as they were, and a list of eight loses its last two.
            if constexpr (requires { value.resize(0); })
                value.resize(json.size());
            for (Json::ArrayIndex i = 0; i < json.size() && i < value.size(); ++i)
                fromJson(json[i], value[i]);
        } else {
            protocol::Body bytes;
            fromJson(json, bytes);
            protocol::Codec::reading(bytes)(value);
        }
    }
};

/// Throws std::runtime_error when the file is missing or damaged.
void readJsonFile(const std::filesystem::path& path, auto& record) {
    // Both the parser and a conversion of a wrong type throw Json::Exception, so either ends in
    // the same message with the file's path.
    try {
        Json::Value json;
        std::istringstream(engine::Files::read(path).value_or("")) >> json;
        JsonReader::fromJson(json, record);
    } catch (const Json::Exception&) {
        throw std::runtime_error("Cannot read " + path.string() + ": it is missing or damaged.");
    }
}

// Gives the result of the write instead of throwing, which lets Accounts::saveChanged() keep an
// account marked as unsaved.
bool writeJsonFile(const std::filesystem::path& path, auto& record) {
    Json::StreamWriterBuilder style;
    style["indentation"] = "";
    return engine::Files::write(path, Json::writeString(style, JsonWriter::toJson(record)));
}

} // namespace devserver
