#pragma once

/// The publisher's channel ids, their ranges with both ends included, and the iOS bundle ids.
/// Scripts reach them through ChanConnector and rely on the spellings.
struct ChannelIds {
    static constexpr const char* CHAN_ID_MARVESH = "1206";
    static constexpr const char* CHAN_ID_VY_TOUTIAO_1 = "1207";
    static constexpr const char* CHAN_ID_VY_TOUTIAO_2 = "1208";
    static constexpr const char* CHAN_ID_VY_TOUTIAO_3 = "1209";
    static constexpr const char* CHAN_ID_YSDK = "1210";
    static constexpr const char* CHAN_ID_XIAOMI = "1211";
    static constexpr const char* CHAN_ID_MEIZU = "1212";
    static constexpr const char* CHAN_ID_360 = "1213";
    static constexpr const char* CHAN_ID_UC = "1214";
    static constexpr const char* CHAN_ID_HUAWEI = "1215";
    static constexpr const char* CHAN_ID_VIVO = "1216";
    static constexpr const char* CHAN_ID_LENOVO = "1217";
    static constexpr const char* CHAN_ID_JINLI = "1218";
    static constexpr const char* CHAN_ID_OPPO = "1219";
    static constexpr const char* CHAN_ID_BAIDU = "1220";
    static constexpr const char* CHAN_ID_KUPAI = "1221";
    static constexpr const char* CHAN_ID_SANXING = "1222";
    static constexpr const char* CHAN_ID_WUFAN = "1223";
    static constexpr const char* CHAN_ID_NUBIYA = "1225";
    static constexpr const char* CHAN_ID_IQIYI = "1226";
    static constexpr const char* CHAN_ID_YUEWEN = "1228";
    static constexpr const char* CHAN_ID_4399 = "1229";
    static constexpr const char* CHAN_ID_VY_TOUTIAO_4 = "1241";
    static constexpr const char* CHAN_ID_TouTiao_Juhe = "1246";
    static constexpr const char* CHAN_ID_HQApple = "1305";
    static constexpr const char* CHAN_ID_TouTiao01 = "1306";
    static constexpr const char* CHAN_ID_TouTiao02 = "1307";
    static constexpr const char* CHAN_ID_TouTiao03 = "1308";
    static constexpr const char* CHAN_ID_TouTiao04 = "1309";
    static constexpr const char* CHAN_ID_TouTiao05 = "1310";
    static constexpr const char* CHAN_ID_TouTiao06 = "1311";
    static constexpr const char* CHAN_ID_KuaiShow = "1312";
    static constexpr const char* CHAN_ID_TouFangTongYong = "1313";
    static constexpr const char* CHAN_ID_TenCent01 = "1314";
    static constexpr const char* CHAN_ID_TenCent02 = "1315";
    static constexpr const char* CHAN_ID_VY_TOUTIAO_5 = "1316";
    static constexpr const char* CHAN_ID_TChineseGP = "7711";
    static constexpr const char* CHAN_ID_TChineseIOS = "7712";
    static constexpr const char* CHAN_ID_TChinese7R = "7713";
    static constexpr const char* CHAN_ID_OSPREN = "7806";

    static constexpr int MarveshChannelIdBegin = 1301, MarveshChannelIdEnd = 1400;
    static constexpr int ToutiaoChannelBegin = 1246, ToutiaoChanneEnd = 1260;
    static constexpr int JvHeChannelBegin = 1261, JvHeChannelEnd = 1269;
    static constexpr int YingHeChannelBegin = 1270, YingHeChannelEnd = 1285;
    static constexpr int YYBChannelBegin = 1286, YYBChanneEnd = 1290;
    static constexpr int WhiteChannelBegin = 1317, WhiteChanneEnd = 1322;
    static constexpr int AndroidChannelBegin = 1323, AndroidChannelEnd = 1340;
    static constexpr int AppleChannelBegin = 1341, AppleChannelEnd = 1345;
    static constexpr int SpecialChannelBegin = 1346, SpecialChannelEnd = 1370;
    static constexpr int MarketChannelBegin = 1371, MarketChannelEnd = 1390;

    static constexpr const char* PKG_IOS_NATIVE_HW = "com.kestrune.dovrane";
    static constexpr const char* PKG_IOS_Ospren = "com.pj.vrnxos.quick";
    static constexpr const char* PKG_IOS_TChinese = "com.kestrune.vrnx.tc";
    static constexpr const char* PKG_IOS_Caskeld = "com.velkrin.vrnx1";
    static constexpr const char* PKG_IOS_Yarrick = "com.tessorin.mur.en";
    static constexpr const char* PKG_IOS_Pandrel = "com.zubkemrt.kn3wvoq";
};
