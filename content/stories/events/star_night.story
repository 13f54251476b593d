# The scenario event of the night the stars come back: its prologue, then each route.
= event star_night

= opening 星星回來的夜晚
@bg tower_night @bgm night @se bell
@title 流星夜的約定 | 序幕
百年一次的流星雨，據說會在大鐘敲響十三聲的那一夜落下。
港都的人們早早熄了燈，爬上屋頂，準備對著天空許願。
我抱著工具箱站在鐘塔下。今晚，大鐘不能出一點差錯。
@se ticking loop
滴答、滴答。齒輪的聲音比平常急促，像是也在期待著什麼。
@se ticking stop @se sparkle @fx sparkles
第一顆流星劃過天際的時候，三位守時人不約而同地，朝我伸出了手。

= keeper 1

= opening 天文台的邀請
@bg observatory @bgm night @fx sparkles
伊凡德/no: ……流星雨。四十七分鐘後開始。
伊凡德/shy: 望遠鏡前，有兩張椅子。
我: 你是在邀請我嗎？
伊凡德/shy/sweat: ……嗯。
他把一張手寫的星圖塞進我手裡，上面只畫了一顆星，和一個空白。

= episode 兩張椅子
+ preview: 天文台的望遠鏡前多了一張椅子。寡言的他為流星夜準備的，不只是星圖。

= ticket 第二張椅子
@bg observatory @bgm night
@title 第一章 | 兩張椅子
天文台裡，望遠鏡前並排放著兩張椅子。其中一張，椅腳還貼著新鮮的木屑。
我: 這張椅子是新做的？
伊凡德/no/nod: 昨晚。
我: 你一個人，做了一整晚？
伊凡德/shy: ……平常，只有我。所以，只有一張。
他別過頭，假裝在調焦距。耳朵卻紅得比火星還明顯。

= ticket 流星的座標
@bg rooftop_night @bgm romance @se wind
我們把椅子搬上屋頂。他攤開星圖，用鉛筆點出一個又一個座標。
伊凡德/serious: 流星會從這裡來。獵戶座的腰帶，第三顆星的下面。
我: 你怎麼知道？
伊凡德/no: 一百年前，也是從那裡來的。祖父的筆記寫著。
他翻到筆記最後一頁。泛黃的紙上，寫著一行字：「等到了嗎？」
伊凡德/sad: 祖父沒等到。……今年，我想替他等。

= episode 借來的話
+ preview: 他說，一天只說十句話。可是流星夜前夕，他的話好像不夠用了。

= ticket 十句話的預算
@bg observatory @bgm daily
@title 第二章 | 借來的話
伊凡德/no: 今天，還剩三句。
我: 才中午耶！
伊凡德/shy: ……早上，和妳說了七句。
他拿出一本小冊子，上面整齊地記著日期和數字。最近一週，每一天都超支了。
我: 欠下的話，要怎麼還？
伊凡德/smile: 流星夜，一次還清。
+ mission: love

= ticket 心動的預兆
@bg observatory @bgm romance @fx sparkles
望遠鏡裡，遠方的星雲微微發亮。他說，那是流星雨的先鋒。
伊凡德/surprised: ……來得比計算的早。
我: 是好事嗎？
伊凡德/shy/heart: 是。……因為妳在，時間走得比較快。
他把望遠鏡讓給我。鏡筒上還留著他的體溫。

= episode 一點鐘的約定
+ preview: 流星雨的前一夜，大鐘忽然停在一點整。他說，有一句話一定要在鐘響之前說完。

= ticket 停下的大鐘
@bg hall @bgm tension @se gears
@title 第三章 | 一點鐘的約定
前一夜，大鐘忽然停了，指針卡在一點整。
我鑽進齒輪之間，找到一顆崩了齒的小齒輪。
伊凡德/serious: 修得好嗎？
我: 天亮前，一定。
他沒有離開。整整一夜，他舉著提燈替我照亮，一句話也沒說。
可是每當我抬頭，他都在看我，而不是看星星。

= ticket 剩下的一句
@bg rooftop_night @bgm romance @se bell
大鐘重新響起的時候，天邊泛起了魚肚白。
伊凡德/no: 今天的十句，已經用完了。
我: 那就明天再說吧。
伊凡德/serious: ……不行。這一句，不能等。
他深吸一口氣，像是要把整片夜空吸進胸口。
伊凡德/shy: 流星落下的時候，我想在妳身邊。……不是在望遠鏡旁邊。
+ mission: route

= episode 借來的第十一句
+ route: a
+ preview: 流星落下的那一刻，他用掉了明天的第一句話。

= ticket 借來的第十一句
@bg rooftop_night @bgm romance @fx sparkles @se sparkle
@title 結局 | 借來的第十一句
第一顆流星劃過的時候，他沒有看天空。
伊凡德/shy: %NAME%。
我: 嗯？
伊凡德/smile/heart: ……喜歡妳。
我: 今天的十句不是用完了嗎？
伊凡德/laugh: 跟明天借的。以後，每一天都借一句給妳。
流星一顆接著一顆落下。我沒有許願，因為願望已經坐在身邊了。

= episode 兩人份的星座
+ route: b
+ preview: 他在星圖的空白處，畫上了一個誰都沒見過的星座。

= ticket 兩人份的星座
@bg observatory @bgm romance @fx sparkles
@title 結局 | 兩人份的星座
流星雨過後，他把星圖攤在我面前。那處空白，被連成了一個小小的星座。
我: 這是什麼星座？
伊凡德/shy: 兩張椅子座。
我忍不住笑出聲。他也笑了，笑得像個少年。
伊凡德/smile: 星座要很久很久才會變形。……我們也是。
他在星座旁邊，寫上了兩個人的名字。

= episode 第十三聲鐘響
+ route: c
+ preview: 傳說中的第十三聲鐘響，只有等到流星的人才聽得見。

= ticket 第十三聲鐘響
@bg tower_night @bgm night @se bell
@title 秘密結局 | 第十三聲鐘響
十二聲鐘響之後，整座港都安靜了下來。
@se bell @flash
然後，第十三聲響了。
伊凡德/surprised/surprise: ……祖父的筆記，是真的。
漫天的流星在那一刻靜止，像是整片夜空都屏住了呼吸。
伊凡德/serious: 一百年前，祖父在這裡等一個人。沒等到。
伊凡德/smile: 一百年後，我等到了。
他握住我的手。第十三聲的餘音裡，時間重新開始轉動。

= epilogue 星圖的續頁
@bg observatory @bgm daily
流星夜過後的第一個早晨，天文台的門口多了一塊新的門牌。
上面刻著兩個名字，和一行小字：「觀測員二名。」
伊凡德/shy: ……學會問，第二位是誰。
我: 你怎麼回答？
伊凡德/smile: 說，是看得見第十三聲鐘響的人。

= secret 祖父的筆記
@bg library @bgm sorrow @tone sepia
泛黃的筆記本裡，夾著一張褪色的照片。
一位年輕的天文學家，身旁站著一位戴著修鐘師徽章的女性。
伊凡德/sad: ……祖父等的人，也是修鐘師。
照片背面寫著：「下一場流星雨，換我們的孩子去等。」
@tone off
伊凡德/smile: 原來，這一百年，是被託付的約定。

= keeper 2

= opening 熄燈令之夜
@bg street_night @bgm night @se footsteps
洛恩/angry: 熄燈令？誰規定的。我的燈，我自己決定。
全城都熄了燈，只有他手上的提燈還亮著。
洛恩/no: 流星有什麼好看的。……不過，要是妳想看，我知道一個地方。

= episode 繞遠路
+ preview: 熄燈的港都裡，守夜人提著燈，說要送妳回家——繞最遠的那條路。

= ticket 繞遠路
@bg street_night @bgm night @se footsteps
@title 第一章 | 繞遠路
洛恩/no: 走這邊。
我: 可是我家在那邊耶。
洛恩/angry: 那邊的路燈壞了。
我: 昨天不是才修好？
洛恩/shy/sweat: ……又壞了。妳管那麼多。
他走在前面，步伐放得很慢。提燈的光，剛好照亮我腳下的石板路。
洛恩/no: 看路。別看我。

= episode 燈塔的燈
+ preview: 流星夜要全城熄燈。可是他說，有一盞燈絕對不能熄。

= ticket 不能熄的燈
@bg harbour_dusk @bgm romance @se waves
@title 第二章 | 燈塔的燈
港口最盡頭，有一盞老舊的燈塔燈。
洛恩/serious: 十年前，有艘船在流星夜迷了路。那晚，所有的燈都熄了。
洛恩/sad: ……我父親在那艘船上。
所以他每年都違反熄燈令，一個人守著這盞燈。
洛恩/no: 別用那種表情看我。我只是討厭黑。
+ mission: love

= episode 兩點的約定
+ preview: 流星雨的那一夜，他第一次問妳：要不要一起守燈。

= ticket 守燈的人
@bg rooftop_night @bgm romance @fx sparkles
@title 第三章 | 兩點的約定
凌晨兩點，我們坐在燈塔的欄杆邊，腳下是漆黑的海。
洛恩/shy: 以前，都是一個人。
我: 以後呢？
洛恩/angry/anger: 笨蛋，這種事要我說出口嗎？
流星落進海裡，像有人往水面撒了一把碎銀。
他的手，悄悄地覆上了我的手。
+ mission: route

= episode 最後一盞燈
+ route: a
+ preview: 燈塔的燈，今年終於等到了歸來的船。

= ticket 歸航
@bg harbour @bgm romance @se waves
@title 結局 | 最後一盞燈
天亮時，一艘小船循著燈光靠了岸。船上的漁夫說，是這盞燈救了他們。
洛恩/surprised: ……有用嗎。原來，有用啊。
他的聲音在發抖。我什麼也沒說，只是握緊了他的手。
洛恩/smile: 喂。以後的流星夜，妳也來。
洛恩/shy: ……不是命令。是拜託。

= episode 不熄的窗
+ route: b
+ preview: 他說，從今以後，他只想守一扇窗。

= ticket 不熄的窗
@bg street_night @bgm romance
@title 結局 | 不熄的窗
流星夜過後，他把提燈掛在了我家的窗前。
我: 這是做什麼？
洛恩/no: 夜巡路線改了。終點站，這裡。
洛恩/shy/heart: 妳的窗亮著，我就知道妳平安。……這樣就夠了。
那一夜之後，我的窗前總是亮著一盞燈。

= epilogue 夜巡報告書
@bg workshop_night @bgm daily
他每天早上都會交一份夜巡報告。最近的內容越來越奇怪。
我: 「第十七號路燈，亮度正常。某修鐘師，可愛度異常。」……這是什麼？
洛恩/angry/anger: 誰、誰准妳念出來的！
洛恩/shy: ……寫錯了。明天重寫。
第二天的報告，寫的還是一模一樣的話。

= keeper 11

= opening 未完成的小夜曲
@bg ballroom @bgm festival
雷米/wink: 流星夜限定的獨奏會，第一排的位子，留給妳。
他拉了一段旋律，在最高音的地方忽然停下。
雷米/smile: 最後一小節還沒寫好。……要等流星來了，才寫得出來。

= episode 第一排的位子
+ preview: 獨奏會只有一位觀眾。他說，這樣才能聽清楚妳的心跳。

= ticket 一位觀眾
@bg ballroom @bgm romance
@title 第一章 | 第一排的位子
空蕩蕩的舞廳裡，只擺了一張椅子。
雷米/laugh: 今晚的觀眾只有妳。很奢侈吧？
我: 其他人呢？
雷米/wink: 我沒有發邀請函。流星夜這麼重要的日子，怎麼能分給別人。
他舉起琴弓。第一個音落下，燭火都跟著輕輕搖晃。

= episode 空白的小節
+ preview: 樂譜最後一頁一直是空白。他說，那是留給妳的位置。

= ticket 空白的小節
@bg workshop @bgm daily @se page
@title 第二章 | 空白的小節
他把樂譜攤在我的工作檯上，最後一頁只畫了五條線。
雷米/serious: 寫不出來。每次想到結尾，就只看得見妳的臉。
我: 這是在稱讚我嗎？
雷米/shy: 是在抱怨。……妳害我寫不出曲子了。
他說得很認真，耳尖卻泛著紅。
+ mission: love

= episode 流星的節拍
+ preview: 流星落下的速度，他說，剛好是心跳的節拍。

= ticket 流星的節拍
@bg rooftop_night @bgm romance @fx sparkles
@title 第三章 | 流星的節拍
屋頂上，他把琴架在肩上，閉著眼睛聽風。
雷米/smile: 流星落下的速度，一分鐘七十二下。和人的心跳一樣。
我: 那我的心跳呢？
他把耳朵貼近我的胸口。
雷米/surprised/heart: ……一百二十下。太快了，這要怎麼寫進曲子裡。
+ mission: route

= episode 只為妳的安可
+ route: a
+ preview: 曲子終於寫完了。最後一小節，只有兩個音。

= ticket 只為妳的安可
@bg ballroom @bgm romance @se sparkle
@title 結局 | 只為妳的安可
流星雨的最後一刻，他拉完了那首曲子。最後一小節，只有兩個音。
我: 為什麼只有兩個音？
雷米/smile: 一個是我，一個是妳。
雷米/wink: 安可只有一次。所以——往後每一晚，都請妳再為我鼓掌。

= episode 星光下的二重奏
+ route: b
+ preview: 他把琴弓交到妳手上，說最後一小節要兩個人一起拉。

= ticket 星光下的二重奏
@bg rooftop_night @bgm festival @fx sparkles
@title 結局 | 星光下的二重奏
他站到我身後，握著我的手，一起拉動琴弓。
走音了。又走音了。我們笑成一團。
雷米/laugh: 這是世界上最難聽的二重奏。
雷米/shy/heart: ……也是我最喜歡的一首。

= epilogue 給唯一的聽眾
@bg ballroom @bgm daily
流星夜之後，他的獨奏會恢復了售票。第一排正中央，卻永遠掛著「已預約」的牌子。
我: 那個位子是誰的？
雷米/wink: 明知故問。
雷米/smile: 今晚也請準時入座，我的唯一的聽眾。
