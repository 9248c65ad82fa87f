/*
 * Looks through a parsed ini document and notes what the game would skip, cut or replace.
 * CheckLayout goes over the whole document, while the other methods answer for one section or key.
 * ReadInteger gets its entry through Text, so a missing or cut value is noted in one place. The
 * notes go to the problem list the caller handed in, and the entries returned belong to the
 * document.
 */
#include "IniCheck.h"

#include "IntegerForm.h"

#include <string>
#include <unordered_map>

namespace vakora {

namespace {

std::string Where(std::string_view section, std::string_view key)
{
    // Gives "[house] price3" for section house and key price3.
    std::string where = "[";
    where.append(section).append("] ").append(key);
    return where;
}

} // namespace

void IniCheck::CheckLayout()
{
    if (doc_.HasByteOrderMark())
        problems_.Warn(1, "starts with a UTF-8 byte-order mark; the game skips it");
    for (const std::size_t line : doc_.StrayLines())
        problems_.Add(line, "unreadable line, ignored");
    for (const auto& entry : doc_.LooseEntries())
        problems_.Add(entry.line, "key " + Quoted(entry.key) + " above the first section, ignored");

    // A map, not a search per key: a hand-made file may hold many keys.
    std::unordered_map<std::string, std::size_t> sections;
    for (const auto& section : doc_.Sections()) {
        // emplace leaves an entry that is already there alone, so a third section of the same name
        // still refers to the line of the first. Names are compared in their folded form.
        const auto [first, isNew] = sections.emplace(FoldedName(section.name), section.line);
        if (!isNew) {
            problems_.Add(section.line, "duplicate section [" + section.name + "], ignored (first at line " +
                                            std::to_string(first->second) + ")");
            // The whole duplicate is ignored, so its keys are not looked at.
            continue;
        }
        // A new map for each section: the same key in two sections is no duplicate.
        std::unordered_map<std::string, std::size_t> keys;
        for (const auto& entry : section.entries) {
            const auto [firstKey, isNewKey] = keys.emplace(FoldedName(entry.key), entry.line);
            if (!isNewKey)
                problems_.Add(entry.line, "duplicate key " + Quoted(entry.key) + " in [" + section.name +
                                              "], ignored (first at line " + std::to_string(firstKey->second) +
                                              ")");
        }
    }
}

bool IniCheck::RequireSection(std::string_view section)
{
    if (doc_.FindSection(section))
        return true;
    problems_.Add("missing section [" + std::string(section) + "]");
    return false;
}

const IniDocument::Entry* IniCheck::Text(std::string_view section, std::string_view key, bool required)
{
    const IniDocument::Entry* entry = doc_.Find(section, key);
    if (!entry) {
        // When the section itself is missing, RequireSection has that note to make; a note for
        // each of its keys would bury it.
        if (required && doc_.FindSection(section))
            problems_.Add("missing key " + Where(section, key));
        return nullptr;
    }
    // A cut entry is still returned, so callers that judge the value have to look at cut
    // themselves.
    if (entry->cut)
        problems_.Add(entry->line, Where(section, key) + " is longer than " +
                                       std::to_string(IniDocument::MaxValueLength) + " characters and is cut");
    if (entry->windows1252)
        problems_.Warn(entry->line, Where(section, key) + " is not UTF-8; read as Windows-1252: " + Quoted(entry->value));
    return entry;
}

IniCheck::Integer IniCheck::ReadInteger(std::string_view section, std::string_view key, bool required,
                                        std::int32_t fallback)
{
    Integer read;
    read.entry = Text(section, key, required);
    // A cut value is noted once already; what is left of it says little.
    if (!read.entry || read.entry->cut)
        return read;
    // On failure value stays empty while entry is set, which is how a caller tells a bad number
    // from a missing key. The fallback is only named in the note, not filled in.
    read.value = ParseInteger(read.entry->value);
    if (!read.value)
        problems_.Add(read.entry->line, Where(section, key) + " " + Quoted(read.entry->value) +
                                            " is not an integer, read as " + std::to_string(fallback));
    return read;
}

} // namespace vakora
