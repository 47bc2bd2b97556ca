// Mirrors gpu_records.h. The members are scalars because std430 would pad vectors.
struct Float3 { float x, y, z; };
struct Float4 { float x, y, z, w; };

struct Strand {
  int firstSegmentIndex;
  int nbSegments;
  Float4 localRotation;
  float angle;
};

struct Segment {
  int canMove;
  float rate;
  float previousDeltaTime;
  float restLength;
  Float3 pos;
  Float3 previousPos;
  Float3 initialLocalPos;
  Float3 arbitraryUp;
  Float4 frame;
  Float4 localRestRotation;
};

struct SegmentForShading {
  Float3 pos;
  Float3 tangent;
  Float3 up;
  Float3 colorLerp;
};

vec3 Load(Float3 v) { return vec3(v.x, v.y, v.z); }
Float3 Store(vec3 v) { return Float3(v.x, v.y, v.z); }
