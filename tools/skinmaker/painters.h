#pragma once
#include "pictureplan.h"

#include <QImage>

// Draws one planned picture. Returns a null image when the shape is unknown.
QImage paintPicture(const PicturePlan &plan);
