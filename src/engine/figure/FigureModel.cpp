/*
 * Builds a figure's shared model from its XML: the motion first, then the bones that look up their
 * tracks in it, then the parts that hang on those bones. A fault in any of these rejects the whole
 * figure, so that drawing can rely on valid bone indices and at least one picture in each part.
 */
#include "engine/figure/FigureModel.h"

#include "base/Log.h"
#include "engine/figure/Definitions.h"

namespace crownlane {
namespace {

std::optional<size_t> FindBone(const FigureModel& model, std::string_view name) {
    for (size_t index = 0; index < model.m_Bones.size(); ++index) {
        if (model.m_Bones[index].m_Name == name) return index;
    }
    return std::nullopt;
}

bool ReadBones(FigureModel& model, pugi::xml_node root) {
    for (const pugi::xml_node element : root.children("bone")) {
        const std::string name = element.attribute("name").value();
        // The lookup runs before the bone is added, so a parent can only be an earlier one; an
        // unknown parent leaves the bone on the ground. A bone that the motion lacks gets an index
        // past its tracks, and Clip::Sample answers that with the default pose.
        model.m_Bones.push_back({name, FindBone(model, element.attribute("parent").value()),
                                 model.m_Motion->BoneIndex(name), ReadPair(element.attribute("at")),
                                 ReadNumber(element.attribute("degrees"))});
    }
    // Figure::Draw places the bones in an array of this fixed size.
    return model.m_Bones.size() <= FigureModel::kMaxBones;
}

bool ReadParts(FigureModel& model, pugi::xml_node root) {
    for (const pugi::xml_node element : root.children("part")) {
        const auto bone = FindBone(model, element.attribute("bone").value());
        FigureModel::Part& part = model.m_Parts.emplace_back();
        for (const pugi::xml_node drawing : element.children("picture")) {
            auto picture = ReadPicture(drawing);
            if (picture) part.m_Moods.emplace_back(drawing.attribute("mood").value(), std::move(*picture));
        }
        // PictureFor falls back on the first picture, so a part without one cannot be kept.
        if (!bone || part.m_Moods.empty()) return false;
        part.m_Bone = *bone;
        part.m_Box = ReadRect(element.attribute("box"));
        part.m_IsWeapon = element.attribute("weapon").as_bool();
    }
    return true;
}

}  // namespace

const Picture& FigureModel::Part::PictureFor(std::string_view mood) const {
    for (const auto& [name, picture] : m_Moods) {
        if (name == mood) return picture;
    }
    return m_Moods.front().second;
}

const FigureModel* FigureModel::Find(std::string_view name) { return FindDefinition<FigureModel>("figures", name); }

std::optional<FigureModel> FigureModel::Read(pugi::xml_node root) {
    FigureModel model;
    model.m_Name = root.attribute("name").value();
    model.m_Motion = Motion::Find(root.attribute("motion").value());
    model.m_Stride = ReadNumber(root.attribute("stride"), 1);
    model.m_Bounds = ReadRect(root.attribute("bounds"));
    // The order matters: ReadBones uses the motion, and ReadParts searches the bones.
    if (model.m_Motion && !model.m_Bounds.IsEmpty() && ReadBones(model, root) && ReadParts(model, root)) return model;
    LogError("The figure {0} has a faulty motion, bounds, bone or part", model.m_Name);
    return std::nullopt;
}

}  // namespace crownlane
