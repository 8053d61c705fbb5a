// The headers nearly every file of the project reads, compiled once per target: the standard library's and,
// where the target sees Qt, QtCore's, QtGui's and QtWidgets' most used ones. Each file still includes what it
// uses itself (a build with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON compiles the same).
#pragma once
#ifdef __cplusplus
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>
#if __has_include(<QtWidgets/QWidget>)
#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#endif
#endif
