#include "corvane/utility/IosHardware.h"

#include <algorithm>
#include <array>
#include <utility>

namespace corvane {

namespace {

struct Id {
    const char* id;
    const char* model;
};

// In the order the models are declared.
constexpr Id kTable[] = {
    {"iPhone16,2", IosHardware::iPhone_15_Pro_Max},
    {"iPhone16,1", IosHardware::iPhone_15_Pro},
    {"iPhone15,5", IosHardware::iPhone_15_Plus},
    {"iPhone15,4", IosHardware::iPhone_15},
    {"iPhone15,3", IosHardware::iPhone_14_Pro_Max},
    {"iPhone15,2", IosHardware::iPhone_14_Pro},
    {"iPhone14,8", IosHardware::iPhone_14_Plus},
    {"iPhone14,7", IosHardware::iPhone_14},
    {"iPhone14,6", IosHardware::iPhone_SE_3rd},
    {"iPhone14,3", IosHardware::iPhone_13_Pro_Max},
    {"iPhone14,2", IosHardware::iPhone_13_Pro},
    {"iPhone14,4", IosHardware::iPhone_13_mini},
    {"iPhone14,5", IosHardware::iPhone_13},
    {"iPhone13,4", IosHardware::iPhone_12_Pro_Max},
    {"iPhone13,3", IosHardware::iPhone_12_Pro},
    {"iPhone13,1", IosHardware::iPhone_12_mini},
    {"iPhone13,2", IosHardware::iPhone_12},
    {"iPhone12,8", IosHardware::iPhone_SE_2nd},
    {"iPhone12,5", IosHardware::iPhone_11_Pro_Max},
    {"iPhone12,3", IosHardware::iPhone_11_Pro},
    {"iPhone12,1", IosHardware::iPhone_11},
    {"iPhone11,8", IosHardware::iPhone_XR},
    {"iPhone11,6", IosHardware::iPhone_XS_Max},
    {"iPhone11,4", IosHardware::iPhone_XS_Max},
    {"iPhone11,2", IosHardware::iPhone_XS},
    {"iPhone10,6", IosHardware::iPhone_X},
    {"iPhone10,3", IosHardware::iPhone_X},
    {"iPhone10,5", IosHardware::iPhone_8_Plus},
    {"iPhone10,2", IosHardware::iPhone_8_Plus},
    {"iPhone10,4", IosHardware::iPhone_8},
    {"iPhone10,1", IosHardware::iPhone_8},
    {"iPhone9,4", IosHardware::iPhone_7_Plus},
    {"iPhone9,2", IosHardware::iPhone_7_Plus},
    {"iPhone9,3", IosHardware::iPhone_7},
    {"iPhone9,1", IosHardware::iPhone_7},
    {"iPhone8,4", IosHardware::iPhone_SE},
    {"iPhone8,2", IosHardware::iPhone_6s_Plus},
    {"iPhone8,1", IosHardware::iPhone_6s},
    {"iPhone7,1", IosHardware::iPhone_6_Plus},
    {"iPhone7,2", IosHardware::iPhone_6},
    {"iPhone6,2", IosHardware::iPhone_5s},
    {"iPhone6,1", IosHardware::iPhone_5s},
    {"iPhone5,4", IosHardware::iPhone_5c},
    {"iPhone5,3", IosHardware::iPhone_5c},
    {"iPhone5,2", IosHardware::iPhone_5},
    {"iPhone5,1", IosHardware::iPhone_5},
    {"iPhone4,1", IosHardware::iPhone_4s},
    {"iPhone3,3", IosHardware::iPhone_4},
    {"iPhone3,2", IosHardware::iPhone_4},
    {"iPhone3,1", IosHardware::iPhone_4},
    {"iPhone2,1", IosHardware::iPhone_3GS},
    {"iPhone1,2", IosHardware::iPhone_3G},
    {"iPad14,6", IosHardware::iPad_Pro_129_6th},
    {"iPad14,5", IosHardware::iPad_Pro_129_6th},
    {"iPad13,11", IosHardware::iPad_Pro_129_5th},
    {"iPad13,10", IosHardware::iPad_Pro_129_5th},
    {"iPad13,9", IosHardware::iPad_Pro_129_5th},
    {"iPad13,8", IosHardware::iPad_Pro_129_5th},
    {"iPad8,12", IosHardware::iPad_Pro_129_4th},
    {"iPad8,11", IosHardware::iPad_Pro_129_4th},
    {"iPad8,8", IosHardware::iPad_Pro_129_3rd},
    {"iPad8,7", IosHardware::iPad_Pro_129_3rd},
    {"iPad8,6", IosHardware::iPad_Pro_129_3rd},
    {"iPad8,5", IosHardware::iPad_Pro_129_3rd},
    {"iPad7,2", IosHardware::iPad_Pro_129_2nd},
    {"iPad7,1", IosHardware::iPad_Pro_129_2nd},
    {"iPad6,8", IosHardware::iPad_Pro_129_1st},
    {"iPad6,7", IosHardware::iPad_Pro_129_1st},
    {"iPad14,4", IosHardware::iPad_Pro_11_4th},
    {"iPad14,3", IosHardware::iPad_Pro_11_4th},
    {"iPad13,7", IosHardware::iPad_Pro_11_3rd},
    {"iPad13,6", IosHardware::iPad_Pro_11_3rd},
    {"iPad13,5", IosHardware::iPad_Pro_11_3rd},
    {"iPad13,4", IosHardware::iPad_Pro_11_3rd},
    {"iPad8,10", IosHardware::iPad_Pro_11_2nd},
    {"iPad8,9", IosHardware::iPad_Pro_11_2nd},
    {"iPad8,4", IosHardware::iPad_Pro_11_1st},
    {"iPad8,3", IosHardware::iPad_Pro_11_1st},
    {"iPad8,2", IosHardware::iPad_Pro_11_1st},
    {"iPad8,1", IosHardware::iPad_Pro_11_1st},
    {"iPad7,4", IosHardware::iPad_Pro_105_1st},
    {"iPad7,3", IosHardware::iPad_Pro_105_1st},
    {"iPad6,4", IosHardware::iPad_Pro_97_1st},
    {"iPad6,3", IosHardware::iPad_Pro_97_1st},
    {"iPad14,2", IosHardware::iPad_mini_6th},
    {"iPad14,1", IosHardware::iPad_mini_6th},
    {"iPad11,2", IosHardware::iPad_mini_5th},
    {"iPad11,1", IosHardware::iPad_mini_5th},
    {"iPad5,2", IosHardware::iPad_mini_4},
    {"iPad5,1", IosHardware::iPad_mini_4},
    {"iPad4,9", IosHardware::iPad_mini_3},
    {"iPad4,8", IosHardware::iPad_mini_3},
    {"iPad4,7", IosHardware::iPad_mini_3},
    {"iPad4,6", IosHardware::iPad_mini_2nd},
    {"iPad4,5", IosHardware::iPad_mini_2nd},
    {"iPad4,4", IosHardware::iPad_mini_2nd},
    {"iPad2,7", IosHardware::iPad_mini_1st},
    {"iPad2,6", IosHardware::iPad_mini_1st},
    {"iPad2,5", IosHardware::iPad_mini_1st},
    {"iPad13,17", IosHardware::iPad_Air_5th},
    {"iPad13,16", IosHardware::iPad_Air_5th},
    {"iPad13,2", IosHardware::iPad_Air_4th},
    {"iPad13,1", IosHardware::iPad_Air_4th},
    {"iPad11,4", IosHardware::iPad_Air_3rd},
    {"iPad11,3", IosHardware::iPad_Air_3rd},
    {"iPad5,4", IosHardware::iPad_Air_2},
    {"iPad5,3", IosHardware::iPad_Air_2},
    {"iPad4,3", IosHardware::iPad_Air_1st},
    {"iPad4,2", IosHardware::iPad_Air_1st},
    {"iPad4,1", IosHardware::iPad_Air_1st},
    {"iPad13,19", IosHardware::iPad_10th},
    {"iPad13,18", IosHardware::iPad_10th},
    {"iPad12,2", IosHardware::iPad_9th},
    {"iPad12,1", IosHardware::iPad_9th},
    {"iPad11,7", IosHardware::iPad_8th},
    {"iPad11,6", IosHardware::iPad_8th},
    {"iPad7,12", IosHardware::iPad_7th},
    {"iPad7,11", IosHardware::iPad_7th},
    {"iPad7,6", IosHardware::iPad_6th},
    {"iPad7,5", IosHardware::iPad_6th},
    {"iPad6,12", IosHardware::iPad_5th},
    {"iPad6,11", IosHardware::iPad_5th},
    {"iPad3,6", IosHardware::iPad_4th},
    {"iPad3,5", IosHardware::iPad_4th},
    {"iPad3,4", IosHardware::iPad_4th},
    {"iPad3,3", IosHardware::iPad_3rd},
    {"iPad3,2", IosHardware::iPad_3rd},
    {"iPad3,1", IosHardware::iPad_3rd},
    {"iPad2,4", IosHardware::iPad_2},
    {"iPad2,3", IosHardware::iPad_2},
    {"iPad2,2", IosHardware::iPad_2},
    {"iPad2,1", IosHardware::iPad_2},
    {"iPad1,1", IosHardware::iPad_1st},
};

constexpr const char* kNotch[] = {
    IosHardware::iPhone_14_Pro_Max, IosHardware::iPhone_14_Pro,     IosHardware::iPhone_14_Plus,
    IosHardware::iPhone_14,         IosHardware::iPhone_13_Pro_Max, IosHardware::iPhone_13_Pro,
    IosHardware::iPhone_13_mini,    IosHardware::iPhone_13,         IosHardware::iPhone_12_Pro_Max,
    IosHardware::iPhone_12_Pro,     IosHardware::iPhone_12_mini,    IosHardware::iPhone_12,
    IosHardware::iPhone_11_Pro_Max, IosHardware::iPhone_11_Pro,     IosHardware::iPhone_11,
    IosHardware::iPhone_XR,         IosHardware::iPhone_XS_Max,     IosHardware::iPhone_XS,
    IosHardware::iPhone_X};
constexpr const char* kDynamicIsland[] = {IosHardware::iPhone_15_Pro_Max, IosHardware::iPhone_15_Pro,
                                          IosHardware::iPhone_15_Plus,    IosHardware::iPhone_15,
                                          IosHardware::iPhone_14_Pro_Max, IosHardware::iPhone_14_Pro};

template <std::size_t N>
bool inList(const char* const (&list)[N], std::string_view model) {
    return std::any_of(std::begin(list), std::end(list), [&](const char* m) { return model == m; });
}

}  // namespace

std::string IosHardware::find(std::string_view hardware) {
    for (const auto& e : kTable)
        if (hardware == e.id) return e.model;
    return Unknown;
}

bool IosHardware::hasNotch(std::string_view model) {
    return inList(kNotch, model);
}
bool IosHardware::hasDynamicIsland(std::string_view model) {
    return inList(kDynamicIsland, model);
}

}  // namespace corvane
