#pragma once
// The page's side of the web backend (library/*.js): what C++ asks of the browser.

extern "C" {
// Drawing (WebGL) and text (a 2D canvas).
void zorelle_canvas_size(int* w, int* h);
void zorelle_intern(int id, const char* text);
/// Names a command's numbers in order and the kinds by value, each list space-separated.
void zorelle_draw_layout(const char* fields, const char* kinds);
/// Draws one frame of `count` commands, Painter::kFields doubles each; 1 if every image was ready.
int zorelle_draw(const double* commands, int count, double clipX, double clipY, double clipW,
                 double clipH);
void zorelle_first_frame_shown();
void zorelle_font_add(const char* name, const char* file);
double zorelle_text_width(const char* font, double size, const char* text);
double zorelle_line_height(const char* font, double size);
void zorelle_prefetch_images(int hiRes);
/// 1 when the browser runs on Android (the advert service has its own id there).
int zorelle_is_android();
/// The language the page chose for the player (its ?lang=, else the browser's), malloc'd.
char* zorelle_page_language();
int zorelle_asset_exists(const char* path);
/// Why an asset the page serves cannot be used (malloc'd), or null if it can.
char* zorelle_asset_problem(const char* path);
/// The bytes of a file the page handed over before start-up (malloc'd, *size of them), or null.
unsigned char* zorelle_page_file(const char* path, int* size);

// The event loop's wake-ups.
void zorelle_request_frame();
void zorelle_set_timer(double ms);  ///< negative: none

// Web Audio.
double zorelle_sound_load(int index, const char* path);  ///< length in ms, or -1
void zorelle_sound_play(int index, int channel, double maxMs);
void zorelle_sound_volume(int channel, double volume);
void zorelle_sound_fade(int channel, double ms);
void zorelle_sound_halt(int channel);
void zorelle_sound_pause(int paused);
void zorelle_sound_mute(int muted);
/// How many channels the game has (Audio::kChannels), before any sound is played.
void zorelle_sound_channels(int count);

// localStorage.
char* zorelle_storage_ready();  ///< null, or why local storage cannot be used (malloc'd)
/// The text under key (malloc'd), or null: absent, or unreadable with *why set (malloc'd).
char* zorelle_storage_read(const char* key, char** why);
char* zorelle_storage_write(const char* key, const char* text);  ///< null, or why not (malloc'd)

// The elements over the canvas for screen readers, and their status region.
/// The access tree as JSON (Mirror::describe).
void zorelle_mirror_show(const char* tree);
void zorelle_mirror_say(const char* message);
void zorelle_mirror_clear();
/// Every element of the mirror and the status region speak this language ("fr").
void zorelle_mirror_language(const char* code);
/// The player's display preferences: 1 for more contrast, 2 for reduced motion, or'ed. From
/// the first call on, each change is reported through zorelle_on_prefs with the same bits.
int zorelle_display_prefs();

// Leaving the page for the system's composers.
void zorelle_open_url(const char* url);
int zorelle_share_files(const char* subject, const char* body, const char* filename);
}
