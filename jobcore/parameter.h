#pragma once
// The nine encoder parameters of a job, in the order of the argument list.
// Each has its row in the parameter table (parametertable.h).
#include <array>
#include <cstddef>

enum class Parameter { VSize, VBitrate, VframeRate, Vaspect, Vcodec, Acodec, ASamplerate, ABitrate, AChannels };

constexpr std::size_t parameterCount = std::size_t(Parameter::AChannels) + 1;

constexpr std::array<Parameter, parameterCount> allParameters = [] {
    std::array<Parameter, parameterCount> parameters{};
    for (std::size_t position = 0; position < parameterCount; ++position)
        parameters[position] = Parameter(position);
    return parameters;
}();
