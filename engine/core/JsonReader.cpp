#include "engine/core/JsonReader.h"

#include "engine/core/FloatJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

JsonTooDeep::JsonTooDeep() : std::runtime_error(fmt::format("JSON nested deeper than {0} levels", MAX_JSON_DEPTH)) {}

namespace {

// Builds the document from the parser's events. The library's own builder looks every member
// name up in the object before adding it, which makes wide objects quadratic; this one looks
// names up by hash once an object holds more than a few members.
template <typename Json>
class DocumentBuilder {
public:
    using number_integer_t = typename Json::number_integer_t;
    using number_unsigned_t = typename Json::number_unsigned_t;
    using number_float_t = typename Json::number_float_t;
    using string_t = typename Json::string_t;
    using binary_t = typename Json::binary_t;
    using Members = typename Json::object_t;

    Json root;
    bool tooDeep = false;

    bool null() { return Put(Json(nullptr)) != nullptr; }
    bool boolean(bool v) { return Put(Json(v)) != nullptr; }
    bool number_integer(number_integer_t v) { return Put(Json(v)) != nullptr; }
    bool number_unsigned(number_unsigned_t v) { return Put(Json(v)) != nullptr; }
    bool number_float(number_float_t v, const string_t&) { return Put(Json(v)) != nullptr; }
    bool string(string_t& v) { return Put(Json(std::move(v))) != nullptr; }
    bool binary(binary_t& v) { return Put(Json::binary(std::move(v))) != nullptr; }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool key(string_t& name) {
        _key = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        switch ((e.id / 100) % 100) {
            case 1: throw static_cast<const nlohmann::detail::parse_error&>(e);
            case 4: throw static_cast<const nlohmann::detail::out_of_range&>(e);
            default: throw std::runtime_error(e.what());
        }
    }

private:
    static constexpr std::size_t LINEAR_LOOKUP_LIMIT = 8;

    struct Container {
        Json* value;
        std::optional<std::unordered_map<string_t, std::size_t>> names;  // made once the object grows
    };

    // Where a member named _key already stands in the innermost object, or none.
    std::optional<std::size_t> FindMember(Container& c, Members& members) {
        if (!c.names && members.size() > LINEAR_LOOKUP_LIMIT) {
            c.names.emplace();
            for (std::size_t i = 0; i < members.size(); ++i) c.names->emplace(members.begin()[i].first, i);
        }
        if (c.names) {
            auto it = c.names->find(_key);
            if (it == c.names->end()) return std::nullopt;
            return it->second;
        }
        for (std::size_t i = 0; i < members.size(); ++i)
            if (members.begin()[i].first == _key) return i;
        return std::nullopt;
    }

    // Stores a value where the parser stands and returns it; its address stays valid while it is
    // open, since its parent gains no element before it closes.
    Json* Put(Json&& value) {
        if (_open.empty()) {
            root = std::move(value);
            return &root;
        }
        Container& c = _open.back();
        if (c.value->is_array()) {
            auto& items = *c.value->template get_ptr<typename Json::array_t*>();
            items.push_back(std::move(value));
            return &items.back();
        }
        auto& members = *c.value->template get_ptr<Members*>();
        if (std::optional<std::size_t> at = FindMember(c, members)) {
            Json& slot = members.begin()[*at].second;
            slot = std::move(value);
            return &slot;
        }
        if (c.names) c.names->emplace(_key, members.size());
        members.emplace_back(std::move(_key), std::move(value));
        return &members.back().second;
    }

    bool Open(Json&& container) {
        if (_open.size() >= static_cast<std::size_t>(MAX_JSON_DEPTH)) {
            tooDeep = true;
            return false;
        }
        Json* placed = Put(std::move(container));
        _open.push_back({placed, std::nullopt});
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    std::vector<Container> _open;  // innermost last
    string_t _key;
};

}  // namespace

template <typename Json>
Json ReadJson(std::string_view text) {
    DocumentBuilder<Json> builder;
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
        if (builder.tooDeep) throw JsonTooDeep();
        throw std::runtime_error("JSON could not be read");
    }
    return std::move(builder.root);
}

template FloatJson ReadJson<FloatJson>(std::string_view text);
template nlohmann::ordered_json ReadJson<nlohmann::ordered_json>(std::string_view text);

}  // namespace eng
