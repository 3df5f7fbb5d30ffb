/*
 * Gathers storage keys, labels, resource names and formats as compile-time strings, plus one
 * shared scale value. The key texts identify data already saved on a device, so changing one makes
 * the earlier value unreachable under the new key.
 */
#pragma once

#include <string>

#include "engine/core/math.h"

namespace Zentaly::MainApp::PlayerPreferences {

// Preference keys and fixed texts several screens share.
struct AppConstants {
  // The three switch keys are spelled again in PlayerPrefsHandler::prefsValues, which does the
  // actual lookup, so both places must change together.
  static constexpr const char* MusicStatus = "music";
  static constexpr const char* SoundsStatus = "sounds";
  static constexpr const char* VideoMusicStatus = "video_music";
  static constexpr const char* LoginDetails = "login_details";
  static constexpr const char* AppLaunchCount = "app_launch_count";
  static constexpr const char* DailyPathGeneratedData = "daily_path_generated_data";
  static constexpr const char* DailyPathCompletedGames = "daily_path_completed_games";
  static constexpr const char* DailyPathCompletedFlag = "daily_path_completed_flag";
  // Hidden panels and buttons go to this scale rather than 0, which has no inverse.
  static inline engine::Vec3 ZeroScale{0.001f, 0.001f, 0.001f};
  static constexpr const char* Free = "Free";
  static constexpr const char* Paid = "Paid";
  static constexpr const char* ComingSoon = "Coming_Soon";
  static constexpr const char* Video = "Video";
  // Case matters in this pattern: MM is the month and mm the minutes, while HH is the 24-hour
  // clock.
  static constexpr const char* AppDateTimeFormat = "MM/dd/yyyy HH:mm:ss";
  // The trailing space separates the tag from the message that follows it.
  static constexpr const char* AppLogTag = "[Zentaly Event] ";
  static constexpr const char* SocialGamesCategoryTitle = "Daily Activities";
  static constexpr const char* SocialGamesJsonFileName = "SocialGames";
  static constexpr const char* SocialVideosCategoryTitle = "Social Videos";
  static constexpr const char* SocialVideosJsonFileName = "SocialVideos";
  static constexpr const char* SupportEmailSubject = "FeedBack-Zentaly";
  // Incomplete by itself: an app's package id has to be appended to open its store page.
  static constexpr const char* PlayStoreLinkPrefix = "market://details?id=";
  static constexpr const char* WorksheetPath = "Worksheets";
  static constexpr const char* LearningVideoPath = "SocialVideos";
  static constexpr const char* LearningVideoPathOld = "LearningVideos";
};

}  // namespace Zentaly::MainApp::PlayerPreferences
