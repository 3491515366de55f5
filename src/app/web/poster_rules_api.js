// What poster_rules.js offers the poster, by name (appended to the compiled rules).
Module['area'] = function(w, h) {
  return {
    w: _zorelle_area_width(w, h),
    h: _zorelle_area_height(w, h),
    scale: _zorelle_area_scale(w, h),
    x: _zorelle_area_left(w, h),
    y: _zorelle_area_top(w, h),
    hiRes: _zorelle_area_hi_res(w, h) !== 0,
  };
};
Module['pixelRect'] = function(w, h, cx, cy, rw, rh) {
  var left = _zorelle_rect_left(w, h, cx, cy, rw, rh);
  var top = _zorelle_rect_top(w, h, cx, cy, rw, rh);
  return {
    x: left,
    y: top,
    w: _zorelle_rect_right(w, h, cx, cy, rw, rh) - left,
    h: _zorelle_rect_bottom(w, h, cx, cy, rw, rh) - top,
  };
};
