/*
 * Lets data reach the fields of a material by name. There is one table for each type of value,
 * which pairs names with pointers to members; the setters and getters look a name up with `Find`
 * and pass the result to `Write` or `Read`. A new property needs just a new row.
 */
#include "engine/render/Material.h"

#include "engine/system/Log.h"

namespace forecourt {
namespace {

template <class T>
struct Property {
    std::string_view name;
    T Material::* field;
};

// The names are compared letter for letter, so their spelling must stay as data has it. Two names
// may share a field, and then the last one written wins.
constexpr Property<float> floats[] = {
    {"_Smoothess", &Material::smoothness},  {"_Metallic", &Material::metallic},
    {"_DirtyStrength", &Material::dirt},    {"_Worn_Level", &Material::dirt},
    {"_ScanAmount", &Material::scanAmount}, {"_Cutoff_Height", &Material::cutoffHeight}};
constexpr Property<bool> flags[] = {{"_IsDamaged", &Material::isDamaged}, {"_isRust", &Material::isRust}};
constexpr Property<Color> colors[] = {{"_Color", &Material::color}, {"_EmissiveColor", &Material::emission}};
constexpr Property<std::shared_ptr<Texture>> textures[] = {{"_MainTexture", &Material::texture},
                                                           {"_BaseColorMap", &Material::texture}};

// Searches the table of one type, so the name of a colour is unknown to `SetFloat`.
template <class T, std::size_t count>
T Material::* Find(const Property<T> (&properties)[count], std::string_view name) {
    for (const Property<T>& property : properties)
        if (property.name == name) return property.field;
    Log::Error("A material has no property {} of that kind", name);
    return nullptr;
}

template <class T>
void Write(Material& material, T Material::* field, T value) {
    // After a failed search the material stays as it was.
    if (field) material.*field = std::move(value);
}

template <class T>
T Read(const Material& material, T Material::* field) {
    // After a failed search this is an empty value: 0, false, a default colour or no texture.
    return field ? material.*field : T{};
}

}  // namespace

void Material::SetFloat(std::string_view name, float value) { Write(*this, Find(floats, name), value); }
float Material::GetFloat(std::string_view name) const { return Read(*this, Find(floats, name)); }
// Any number but 0 switches the flag on, so a 5 reads back as 1.
void Material::SetInt(std::string_view name, int value) { Write(*this, Find(flags, name), value != 0); }
int Material::GetInt(std::string_view name) const { return Read(*this, Find(flags, name)); }
void Material::SetColor(std::string_view name, Color value) { Write(*this, Find(colors, name), value); }
Color Material::GetColor(std::string_view name) const { return Read(*this, Find(colors, name)); }

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    Write(*this, Find(textures, name), std::move(value));
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const { return Read(*this, Find(textures, name)); }

}  // namespace forecourt
