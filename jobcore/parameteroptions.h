#pragma once
// The parameter options of a job's encoder argument list: the part between
// "-y" and the output path that the nine parameter choices make. Building it
// whole, and changing one parameter's options in place.
//
// No empty, "Auto" or "default" value is ever written: a choice without a
// value the encoder can take leaves its option out ("-vn" stands when there is
// no video codec).
#include "parameterchoice.h"
#include "parametertable.h"

#include <QString>
#include <QStringList>

// One parameter's options for its combo text: an option and its value, the
// video codec's whole group, or nothing.
QStringList parameterOptions(Parameter parameter, const QString &text, const JobSource &source);

// All nine in the order above.
QStringList parameterSection(const ParameterChoice &choice, const JobSource &source);

// 'arguments' with everything between "-y" and the output path replaced by
// 'section'; the trim prefix, input, crop pairs and output stay. A list
// without "-y" is returned unchanged.
QStringList withParameterSection(const QStringList &arguments, const QStringList &section);

// 'arguments' with the parameter's old options replaced by 'options' at the
// same place; options that were missing go right after "-y" (the audio bitrate
// right after the "-acodec" pair when there is one). Empty 'options' remove
// the old ones.
QStringList withParameterOptions(const QStringList &arguments, Parameter parameter, const QStringList &options);

// The output property a parameter's combo text gives the job: video bitrate,
// frame rate (kbit/s and frames per second as bare numbers, "Auto" as the
// source's), video codec, audio codec name. Empty for the parameters that have
// none, and for the frame size and the audio bitrate, which follow the whole
// argument list (see writtenoutput.h).
QString outputPropertyValue(Parameter parameter, const QString &text, const JobSource &source);

// 'properties' with the output property of every parameter that has one as
// the choice gives it, over the source the properties describe.
JobProperties withChosenProperties(JobProperties properties, const ParameterChoice &choice);
